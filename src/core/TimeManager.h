#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Constants.h"

// A wall-clock date and time without a zone, counted from 1970-01-01 00:00.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// The game clock: a date and time taken from the device once and advanced by real time, so it runs on through a
// pause. "Seconds" are whole seconds since 1970-01-01. A game day may be set shorter than a calendar day.
class TimeManager {
public:
    TimeManager();  // reads the device's UTC time until it is set up

    static DateTime DeviceLocalNow();

    // Makes Now() read `timeServer` at this moment. Ignored once a set-up has reported success.
    void Setup(DateTime timeServer, bool isSyncSuccess, std::int64_t secondsInDay);
    bool IsSyncedTime() const { return isSyncedTime; }
    float TimeSecondsInDay() const { return static_cast<float>(timeSecondsInDayConfig); }

    DateTime Now() const;
    std::int64_t NowInSeconds() const;

    DateTime StartTimeOfDay() const;
    DateTime EndTimeOfDay() const;
    std::int64_t StartTimeOfDaySeconds() const;
    std::int64_t EndTimeOfDaySeconds() const;
    std::int64_t TimeRemainOfDaySeconds() const;

    std::int64_t GetTimeRemainInSeconds(std::int64_t time) const;  // negative once `time` has passed
    std::int64_t AddDayToSeconds(float day) const;                 // `day` game days from now
    std::int64_t AddDayToSecondsFromEndDay(float day) const { return AddDayToSeconds(day); }
    std::int64_t GetDayTimeToNow(std::int64_t timeCheckIn) const;  // game days since then, a half to the even side

    static std::int64_t GetTimeInSeconds(DateTime dateTime);
    static std::int64_t GetTimeInMiniseconds(DateTime dateTime);
    static DateTime GetDateTimeFromSeconds(std::int64_t time);
    static DateTime GetDateTimeFromMiliseconds(std::int64_t miliseconds);
    static DateTime GetTimeEndDay(DateTime time);  // 23:59:59.999 of that date
    static std::int64_t GetTimeEndDayInSeconds(DateTime time);
    static std::int64_t GetTimeEndDayInSeconds(std::int64_t time);

    static int FormatTimeToDays(DateTime timeInput);              // yyyyMMdd
    static std::int64_t FormatTimeToSeconds(DateTime timeInput);  // yyyyMMddhhmmss, on the 12-hour clock
    static std::string FormatSecondsToYYYYMMDD(std::int64_t time);

    // "1d : 1h : 1m : 1s" and "25h : 1m : 1s", with the given unit texts.
    static std::string FormatSecondsToDDHHMMSS(std::int64_t time, std::string_view formatDay,
                                               std::string_view formatHour, std::string_view formatMinutes,
                                               std::string_view formatSeconds);
    static std::string FormatSecondsToHHMMSS(std::int64_t time, std::string_view formatHour,
                                             std::string_view formatMinutes, std::string_view formatSeconds);
    // "01:01:01" for countdowns; never less than "00:00:00".
    static std::string FormatSecondsToHHMMSS(std::int64_t duration);

private:
    DateTime ScaleToGameDay(DateTime now, DateTime calendarBoundary) const;

    bool isSyncedTime = false;
    DateTime hadDateTime;  // what the clock read when the real-time counter stood at 0
    std::int64_t timeSecondsInDayConfig = ConfigConstants::TimeDaySeconds;
};
