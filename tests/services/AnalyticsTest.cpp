/*
 * Sends events through GameAnalytics and reads back what the local provider wrote to files kept in
 * memory. The tests cover the form of a line, the size of the files over several runs, and what is
 * logged when the service starts or a write fails.
 */
#include "engine/providers/LocalAnalytics.h"
#include "engine/runtime/Json.h"
#include "services/GameAnalytics.h"
#include "support/TestApp.h"

namespace {

using engine::LocalAnalytics;

TEST(AnalyticsTest, ACurrencyChangeIsOneLineUnlessThereIsNoneOrEventsAreOff) {
    TestApp app;
    GameAnalytics& analytics = GameAnalytics::Instance();
    analytics.LogCurrencyChange("coin", "shop", 10, 10);
    // The balance falls by 2.4, which is recorded as 2 spent. The line break in the source must be
    // escaped, or the event would take up two lines.
    analytics.LogCurrencyChange("coin", "the \"shop\"\n", 10, 7.6);
    analytics.SetCanLogEvent(false);
    analytics.EventLogin();

    const std::string& lines = app.memory->contents[LocalAnalytics::fileName];
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1);
    const engine::Json event = engine::Json::Parse(lines, "analytics");
    EXPECT_EQ(event.Get<std::string>("event"), "spend_currency");
    EXPECT_EQ(event["parameters"].Get<int>("value"), 2);
    EXPECT_EQ(event["parameters"].Get<std::string>("source"), "the \"shop\"\n");
}

TEST(AnalyticsTest, TheFileStaysWithinItsLimitAcrossRuns) {
    const auto memory = std::make_shared<engine::MemoryFiles>();
    for (int run = 0; run < 10; ++run) {
        TestApp app(1, memory);
        for (int i = 0; i < 100; ++i) GameAnalytics::Instance().LevelStart(std::string(400, 'x'));
    }
    // Ten runs share these files and write at least 400,000 characters between them, yet only two
    // files may remain, each within the limit.
    EXPECT_EQ(memory->contents.size(), 2u);
    for (const auto& [name, bytes] : memory->contents) EXPECT_LE(bytes.size(), LocalAnalytics::fileLimit) << name;
}

TEST(AnalyticsTest, TheServiceReportsLaterAndAFullDiskIsNoError) {
    TestApp app;
    GameAnalytics::Instance().ServiceInit();
    // Readiness must not be reported within the call itself, only in the frames after it.
    EXPECT_EQ(app.CountLogged("ready"), 0);
    app.StepFrames(2);
    EXPECT_EQ(app.CountLogged("ready"), 1);

    app.memory->failWrites = true;
    GameAnalytics::Instance().EventLogin();
    EXPECT_EQ(app.CountLogged("not recorded"), 1);
}

}  // namespace
