/*
 * Checks a clock that is given a date and then advances with real time, together with its day
 * limits and text formats. Setup takes the date, whether it came from a successful sync, and the
 * length of a day in seconds. The expected values are mostly offsets from one local midnight.
 */
#include "core/TimeManager.h"

#include "support/TestApp.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t Day = 86400;
constexpr DateTime Midnight = std::chrono::local_days(2024y / 1 / 31);

TEST(TimeManager, RunsOnRealTimeThroughAPause) {
    TestApp app;
    app.StepFrames(3, 1);
    TimeManager clock;
    EXPECT_EQ(clock.NowInSeconds(), TestApp::startDate + 3);

    clock.Setup(Midnight + 10h, false, Day);
    // Game time stands still, yet five frames of one second must move the clock by 5 seconds.
    app.clock.timeScale = 0;
    app.StepFrames(5, 1);
    EXPECT_EQ(clock.Now(), Midnight + 10h + 5s);
}

TEST(TimeManager, OnlyASuccessfulSyncIsFinal) {
    TestApp app;
    TimeManager clock;
    clock.Setup(Midnight + 1h, false, Day);
    clock.Setup(Midnight + 2h, true, Day);
    clock.Setup(Midnight + 3h, false, Day);
    EXPECT_EQ(clock.Now(), Midnight + 2h);
}

TEST(TimeManager, AShorterDayBringsItsEndsCloser) {
    TestApp app;
    TimeManager clock;
    clock.Setup(Midnight + 22h, false, Day);
    EXPECT_EQ(clock.StartTimeOfDay(), Midnight + 1ms);
    EXPECT_EQ(clock.EndTimeOfDay(), Midnight + 24h - 1ms);
    // The day ends 1 ms before midnight, so the two hours left fall just short of 7200 seconds and
    // are cut to 7199.
    EXPECT_EQ(clock.TimeRemainOfDaySeconds(), 7199);

    clock.Setup(Midnight + 22h, false, Day / 2);
    // Half a day's length halves the time left: 22h + (2h - 1ms) / 2 = 23h - 500us.
    EXPECT_EQ(clock.EndTimeOfDay(), Midnight + 23h - 500us);
    EXPECT_EQ(clock.AddDayToSeconds(2), clock.NowInSeconds() + Day);
}

TEST(TimeManager, CountsDaysWithHalvesToTheEvenSide) {
    TestApp app;
    const TimeManager clock;
    // Both 1.5 and 2.5 days round to 2.
    EXPECT_EQ(clock.GetDayTimeToNow(clock.NowInSeconds() - Day * 3 / 2), 2);
    EXPECT_EQ(clock.GetDayTimeToNow(clock.NowInSeconds() - Day * 5 / 2), 2);
}

TEST(TimeManager, FormatsDatesAndDurations) {
    // Hours follow the twelve-hour dial, so 13:05:09 gives 010509 and midnight gives 12.
    EXPECT_EQ(TimeManager::FormatTimeToSeconds(Midnight + 13h + 5min + 9s), 20240131'010509);
    EXPECT_EQ(TimeManager::FormatTimeToSeconds(Midnight), 20240131'120000);
    EXPECT_EQ(TimeManager::FormatSecondsToYYYYMMDD(TimeManager::GetTimeEndDayInSeconds(Midnight)), "2024-01-31");
    EXPECT_EQ(TimeManager::FormatSecondsToDDHHMMSS(90061, "d", "h", "m", "s"), "1d : 1h : 1m : 1s");
    // Without a day field the hours run on: 24 + 1 = 25.
    EXPECT_EQ(TimeManager::FormatSecondsToHHMMSS(90061, "h", "m", "s"), "25h : 1m : 1s");
    EXPECT_EQ(TimeManager::FormatSecondsToHHMMSS(-5), "00:00:00");
    EXPECT_EQ(TimeManager::FormatSecondsToHHMMSS(3661), "01:01:01");
    EXPECT_EQ(TimeManager::FormatSecondsToHHMMSS(360000), "100:00:00");
}

}  // namespace
