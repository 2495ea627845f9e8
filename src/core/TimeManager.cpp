/*
 * Keeps a running clock as one offset, the date and time at which the engine's unscaled counter
 * stood at 0, so that Now is the offset plus the counter. The constructor sets the offset from the
 * device and Setup replaces it, together with the length of a game day. The methods for day
 * boundaries and remaining time work from Now at each call and store nothing. The static functions
 * convert between DateTime, whole numbers and texts without touching the clock's state.
 */
#include "core/TimeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/runtime/Clock.h"

namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

DateTime::duration FromSeconds(double seconds) {
    // Rounds to the nearest microsecond where a plain cast would cut off: 0.0000016 seconds
    // becomes 2 microseconds, not 1.
    return chrono::round<DateTime::duration>(chrono::duration<double>(seconds));
}

DateTime::duration RealTime() { return FromSeconds(engine::GetClock().UnscaledTime()); }

// Rounds down even before 1970: one second before the epoch belongs to 1969-12-31, where a cast
// towards zero would give 1970-01-01.
chrono::local_days DateOf(DateTime time) { return chrono::floor<chrono::days>(time); }

chrono::hh_mm_ss<DateTime::duration> ClockOf(DateTime time) { return chrono::hh_mm_ss(time - DateOf(time)); }

std::string DateText(DateTime time) {
    const chrono::year_month_day date(DateOf(time));
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string DateTimeText(DateTime time) {
    const auto clock = ClockOf(time);
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(time), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

// A duration in whole hours, minutes and seconds.
struct Span {
    // Hours are not capped at a day: 90061 gives 25, 1 and 1. A negative total gives parts that
    // are negative or zero, so -61 becomes 0, -1 and -1.
    explicit Span(std::int64_t total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

}  // namespace

// The counter may already be running, so its reading is taken off first: at device time 1000 with
// the counter at 5 the offset is 995, and Now gives 1000 again.
TimeManager::TimeManager() : hadDateTime(GetDateTimeFromSeconds(engine::GetClock().Date()) - RealTime()) {}

DateTime TimeManager::DeviceLocalNow() {
    const engine::Clock& clock = engine::GetClock();
    // Read directly from the device, so Setup has no effect on it.
    return GetDateTimeFromSeconds(clock.Date() + clock.UtcOffset());
}

void TimeManager::Setup(DateTime timeServer, bool isSyncSuccess, std::int64_t secondsInDay) {
    // A set-up that reports failure still replaces the time and the day length, but leaves the way
    // open for a later one.
    if (isSyncedTime) return;
    hadDateTime = timeServer - RealTime();
    isSyncedTime = isSyncSuccess;
    timeSecondsInDayConfig = secondsInDay;
    Log::Info("[Time] Current time UTC: ", DateTimeText(Now()));
    Log::Info("[Time] Is sync time success: ", isSyncSuccess);
}

DateTime TimeManager::Now() const { return hadDateTime + RealTime(); }

std::int64_t TimeManager::NowInSeconds() const { return GetTimeInSeconds(Now()); }

// A shorter game day brings midnight proportionally closer.
DateTime TimeManager::ScaleToGameDay(DateTime now, DateTime calendarBoundary) const {
    // Negative for a boundary in the past. If the game day is half of TimeDaySeconds, at 18:00 the
    // end moves from midnight to about 21:00 and the start to about 09:00. Both depend on the
    // moment of asking: at 20:00 the end is about 22:00.
    const double distance = chrono::duration<double>(calendarBoundary - now).count();
    return now + FromSeconds(distance * TimeSecondsInDay() / ConfigConstants::TimeDaySeconds);
}

DateTime TimeManager::StartTimeOfDay() const { return ScaleToGameDay(Now(), DateOf(Now()) + 1ms); }

DateTime TimeManager::EndTimeOfDay() const { return ScaleToGameDay(Now(), GetTimeEndDay(Now())); }

std::int64_t TimeManager::StartTimeOfDaySeconds() const { return GetTimeInSeconds(StartTimeOfDay()); }

std::int64_t TimeManager::EndTimeOfDaySeconds() const { return GetTimeInSeconds(EndTimeOfDay()); }

// The end is cut to whole seconds before the subtraction, so with a full-length day the result is
// 1 at 23:59:58 and already 0 throughout the last second.
std::int64_t TimeManager::TimeRemainOfDaySeconds() const { return GetTimeRemainInSeconds(EndTimeOfDaySeconds()); }

std::int64_t TimeManager::GetTimeRemainInSeconds(std::int64_t time) const { return time - NowInSeconds(); }

std::int64_t TimeManager::AddDayToSeconds(float day) const {
    // Fractions of a day count: 0.5 with a game day of 3600 seconds lands 1800 seconds from now.
    return GetTimeInSeconds(Now() + FromSeconds(day * TimeSecondsInDay()));
}

std::int64_t TimeManager::GetDayTimeToNow(std::int64_t timeCheckIn) const {
    // Rounds to the nearest day instead of counting midnights. With a game day of 3600 seconds,
    // 1800 seconds give 0 and 5400 give 2.
    return std::llrint(static_cast<double>(NowInSeconds() - timeCheckIn) / TimeSecondsInDay());
}

std::int64_t TimeManager::GetTimeInSeconds(DateTime dateTime) {
    // Cuts towards zero, so for times after 1970 the fraction is dropped: 1.999 seconds become 1.
    return chrono::duration_cast<chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::int64_t TimeManager::GetTimeInMiniseconds(DateTime dateTime) {
    return chrono::duration_cast<chrono::milliseconds>(dateTime.time_since_epoch()).count();
}

DateTime TimeManager::GetDateTimeFromSeconds(std::int64_t time) { return DateTime(chrono::seconds(time)); }

DateTime TimeManager::GetDateTimeFromMiliseconds(std::int64_t miliseconds) {
    return DateTime(chrono::milliseconds(miliseconds));
}

// One millisecond short of the next midnight, so the result still belongs to the same date.
DateTime TimeManager::GetTimeEndDay(DateTime time) { return DateOf(time) + chrono::days(1) - 1ms; }

std::int64_t TimeManager::GetTimeEndDayInSeconds(DateTime time) { return GetTimeInSeconds(GetTimeEndDay(time)); }

std::int64_t TimeManager::GetTimeEndDayInSeconds(std::int64_t time) {
    return GetTimeEndDayInSeconds(GetDateTimeFromSeconds(time));
}

int TimeManager::FormatTimeToDays(DateTime timeInput) {
    const chrono::year_month_day date(DateOf(timeInput));
    // Each part takes its own decimal places, so the numbers sort as the dates do: 5 March 2024
    // gives 20240000 + 300 + 5 = 20240305.
    return int{date.year()} * 10'000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

std::int64_t TimeManager::FormatTimeToSeconds(DateTime timeInput) {
    const auto clock = ClockOf(timeInput);
    // make12 turns hour 15 into 3 and hour 0 into 12, so 15:04:05 gives 30405 and 00:04:05 gives
    // 120405. Within one day the numbers therefore do not sort by time.
    const std::int64_t hhmmss =
        chrono::make12(clock.hours()).count() * 10'000 + clock.minutes().count() * 100 + clock.seconds().count();
    // Widened before the multiplication, because a date such as 20240305 with six more digits does
    // not fit in a 32-bit int.
    return std::int64_t{FormatTimeToDays(timeInput)} * 1'000'000 + hhmmss;
}

std::string TimeManager::FormatSecondsToYYYYMMDD(std::int64_t time) { return DateText(GetDateTimeFromSeconds(time)); }

std::string TimeManager::FormatSecondsToDDHHMMSS(std::int64_t time, std::string_view formatDay,
                                                 std::string_view formatHour, std::string_view formatMinutes,
                                                 std::string_view formatSeconds) {
    // Days here have the fixed length TimeDaySeconds, not the game day given to Setup. Only the
    // remainder is passed on, which keeps the hours below one day.
    const std::string rest =
        FormatSecondsToHHMMSS(time % ConfigConstants::TimeDaySeconds, formatHour, formatMinutes, formatSeconds);
    return fmt::format("{}{} : {}", time / ConfigConstants::TimeDaySeconds, formatDay, rest);
}

std::string TimeManager::FormatSecondsToHHMMSS(std::int64_t time, std::string_view formatHour,
                                               std::string_view formatMinutes, std::string_view formatSeconds) {
    const Span span(time);
    return fmt::format("{}{} : {}{} : {}{}", span.hours, formatHour, span.minutes, formatMinutes, span.seconds,
                       formatSeconds);
}

std::string TimeManager::FormatSecondsToHHMMSS(std::int64_t duration) {
    // Raised to 0 before the split, since a negative total would put a minus sign into the parts.
    // Two digits are a minimum: 360000 seconds read "100:00:00".
    const Span span(std::max<std::int64_t>(duration, 0));
    return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}
