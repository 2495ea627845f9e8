/*
 * Takes clients from matchmaking to the first moment of a battle and checks that every route ends
 * either in the same full match for all or back in the menu. Clients join, set out or leave under
 * chosen delays and time-outs; Begin then carries the match to its start, and ExpectFullMatch
 * compares what the clients see. Settings on NetworkManager and the save data belong to the
 * current App, so they are made in prepare or after switching to the right client.
 */
#include <set>

#include "battle/BattleManager.h"
#include "battle/CanvasMainBattle.h"
#include "battle/camera/BattleCamera.h"
#include "battle/network/NetworkManager.h"
#include "battle/zone/Zone.h"
#include "core/Constants.h"
#include "data/save/BaseRoamingData.h"
#include "engine/gui/GuiQuery.h"
#include "screens/loading/PanelLoadMap.h"
#include "support/TestMatch.h"
#include "support/Touches.h"
#include "units/UnitManager.h"

using namespace engine;

namespace {

// Players and bots together, so three players leave room for five bots.
constexpr std::size_t matchSize = 8;
// Delays messages, so that clients act while the news of others is still on its way.
constexpr NetworkConditions slow{.latency = 0.15};

// The save holds experience rather than a level, so the level is converted. It changes the current
// App only.
void SetHeroLevel(int level) {
    BaseRoamingData::Instance().GetUnitRoamingData().GetUnit(UnitType::Samnite).exp = UnitUserData::CalculateExp(level);
}

bool ShowsText(TestMatch& match, int client, std::string_view text) {
    // The text search looks at the current App, so the client has to be selected first.
    match[client];
    return FindElementByText(text).has_value();
}

// Eight units, the same on every client, each with a team and a starting point of its own.
void ExpectFullMatch(TestMatch& match, const std::vector<int>& clients) {
    const std::vector<ViewId> units = match.Units(clients.front());
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(units.size(), matchSize);
    for (const int client : clients) {
        ASSERT_EQ(match.Units(client), units) << "client " << client;
        std::set<int> teams;
        for (const ViewId id : units) {
            teams.insert(match.Unit(id, client).teamId);
            const Vec3 position = match.Unit(id, client).Position();
            for (const ViewId other : units) {
                // Units more than 2 apart cannot have been given the same start. The first half of
                // the condition skips the comparison of a unit with itself.
                EXPECT_TRUE(id == other || glm::distance(position, match.Unit(other, client).Position()) > 2)
                    << id << " stands on " << other << " for client " << client;
            }
        }
        // A set drops duplicates, so eight entries mean that no two units share a team.
        EXPECT_EQ(teams.size(), matchSize);
    }
}

TEST(MatchStart, BotsFillTheRoomAtTheMastersLevelWithoutItsLoadout) {
    constexpr int level = 7;
    TestMatch match({.players = 3, .prepare = [](TestApp&) { SetHeroLevel(level); }});
    ExpectFullMatch(match, {0, 1, 2});
    EXPECT_FALSE(match.Client(2).CurrentRoom().isOpen);
    ASSERT_EQ(match.Bots(1).size(), 5u);
    for (const ViewId bot : match.Bots(1)) {
        const DynamicUnit& own = match.Unit(bot, 0);
        // The bots' level may differ from the master's by one, here 6 to 8, but the clients must
        // agree on it exactly, as the next check demands.
        EXPECT_NEAR(own.unitData->Level(), level, 1);
        EXPECT_EQ(match.Unit(bot, 1).unitData->Level(), own.unitData->Level());
        EXPECT_FLOAT_EQ(match.Unit(bot, 1).MaxHealth(), own.MaxHealth());
        EXPECT_EQ(match.Unit(bot, 1).playeName, own.playeName);
    }
}

TEST(MatchStart, AFullRoomStartsOnceThoughSevenClientsRaiseTheEvent) {
    TestMatch match(
        {.players = 8, .conditions = slow, .prepare = [](TestApp&) { NetworkManager::Instance()->startTimeOut = 60; }});
    ExpectFullMatch(match, {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(match.Bots(0).empty());
    match[0];
    const Vec3 lastCentre = Zone::Instance()->zoneCircles.back().positionAndRadius.position;
    for (int client = 0; client < match.Size(); ++client) {
        // Indexing also selects the client, so the Zone read on the next line is that client's
        // own. Equal last centres show that all clients play towards the same place.
        EXPECT_EQ(match[client].CountLogged("StartGame"), 1);
        EXPECT_EQ(Zone::Instance()->zoneCircles.back().positionAndRadius.position, lastCentre);
    }
}

TEST(MatchStart, ALeaversHeroIsRemovedAndItsSeatIsNotShared) {
    TestMatch match({.players = 0, .prepare = [](TestApp&) { NetworkManager::Instance()->startTimeOut = 15; }});
    for (int count = 0; count < 3; ++count) match.Join();
    match.Remove(0);
    // The newcomer arrives after a seat has become free, which is when two players could end up
    // with the same one. ExpectFullMatch would find them standing on each other.
    match.Join();
    match.Begin();
    ExpectFullMatch(match, {1, 2, 3});
    EXPECT_EQ(match.Bots(3).size(), 5u);
}

// The window covers closing the room, the bots' arrival, the start event on its way, and the second after it.
TEST(MatchStart, TheMatchIsFullWheneverTheMasterLeaves) {
    // Each delay counts from the moment client 0 sees the room closed, so the master vanishes at a
    // different stage of the start each time.
    for (const float delay : {0.0f, 0.2f, 0.6f, 0.8f, 1.2f}) {
        SCOPED_TRACE(delay);
        TestMatch match({.players = 0, .conditions = slow});
        match.Join();
        match.SetOut();
        match.SetOut();
        ASSERT_TRUE(match.WaitUntil([&] { return !match.Client(0).CurrentRoom().isOpen; }));
        match.Wait(delay);
        match.Remove(0);
        match.Begin();
        ExpectFullMatch(match, {1, 2});
    }
}

TEST(MatchStart, PlayersMeetOnlyInTheirLevelGroup) {
    TestMatch match({.players = 0});
    match.SetOut();
    // The groups change at levels 5 and 10, so both sides of each limit are tried: 4 gives 0, 5
    // and 9 give 1, 10 gives 2.
    for (const auto& [level, group] : {std::pair{4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}}) {
        SetHeroLevel(level);
        EXPECT_EQ(NetworkManager::GetGroup(), group) << level;
    }
    match.Wait(3);
    const int novice = match.Join();
    // One player in each room means that the two were not brought together, although both were
    // looking for a match.
    EXPECT_EQ(match.Client(0).CurrentRoom().PlayerCount(), 1);
    EXPECT_EQ(match.Client(novice).CurrentRoom().PlayerCount(), 1);
}

TEST(MatchStart, AStoryStageStartsAtOnceWithoutTheServer) {
    TestMatch match({.storyStage = 0});
    ExpectFullMatch(match, {0});
    EXPECT_LT(match[0].clock.UnscaledTime(), 7);
    // Nothing may have gone through the server's network, so a story stage can be played offline.
    EXPECT_EQ(match.Server().Network().SentByListener().messages, 0u);
}

TEST(MatchStart, TheCountdownHoldsTheGameStillAndCountsInRealTime) {
    TestMatch match({.players = 0});
    match.Join();
    StrikeKey(match[0], Key::Escape);
    EXPECT_TRUE(match.Shows(0, PanelType::PANEL_LOAD_MAP));
    // A victory announced before the battle has begun must have no effect.
    BattleManager::Instance()->Victory();
    EXPECT_TRUE(BattleManager::IsMatchPlaying());

    int starts = 0;
    CanvasMainBattle::Instance()->onStartBattle.Add(&starts, [&] { ++starts; });
    ASSERT_TRUE(match.WaitUntil([&] { return !match.Shows(0, PanelType::PANEL_LOAD_MAP); }, 15));
    // Half a second in, each look below falls in the middle of a word's second rather than on the
    // change between two words.
    match.Wait(0.5f);
    const double gameTime = match[0].clock.Time();
    for (const char* word : {"3", "2", "1", "BATTLE"}) {
        EXPECT_TRUE(ShowsText(match, 0, word)) << word;
        // Game time must not advance while the words change, so the countdown cannot depend on it.
        EXPECT_EQ(match[0].clock.Time(), gameTime);
        EXPECT_EQ(starts, 0);
        match.Wait(1);
    }
    // Four words of one second each have passed, so the start must have been announced by now, and
    // just once.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(match[0].clock.timeScale, 1);
    EXPECT_EQ(BattleCamera::Instance()->GetCameraOffset().offset, Vec3{});
    EXPECT_EQ(match[0].clock.targetFrameRate, 50);
}

TEST(MatchStart, LeavingDuringTheCountdownLetsTimeRunAgain) {
    TestMatch match({.players = 0, .storyStage = 0});
    match.Join();
    // A time scale of 0 shows that the countdown is running. If leaving did not restore it, the
    // lobby would stand still.
    ASSERT_TRUE(match.WaitUntil([&] { return match[0].clock.timeScale == 0; }));
    match[0].scene.Load("Lobby");
    match.Wait(0.1f);
    EXPECT_EQ(match[0].clock.timeScale, 1);
    EXPECT_FALSE(match.Client(0).IsInRoom());
}

TEST(MatchStart, BadStartEventsAreDropped) {
    TestMatch match({.players = 0});
    match.Join();
    const int forger = match.Join();
    // In turn: a value too few, a negative number, a number out of range, a float and a string in
    // place of an integer.
    for (const NetValues& content : {Pack(0), Pack(-1, 0), Pack(0, 9999), Pack(0.0f, 0), Pack("0", 0)}) {
        match.Client(forger).RaiseEvent(NetworkManager::startEventCode, content, EventReceivers::All);
    }
    match.Wait(0.5f);
    EXPECT_EQ(match[0].CountLogged("StartGame"), 0);
    // The dropped events must not use up the start: the proper one still has to work.
    match.Begin();
    ExpectFullMatch(match, {0, 1});
}

TEST(MatchStart, AnOldTimeOutDoesNotAbortTheNextMatchmaking) {
    TestMatch match({.players = 1});
    match[0];
    NetworkManager::Instance()->startTimeOut = 20;
    NetworkManager::Instance()->Disconnect();
    NetworkManager::Instance()->Connect();
    // The first matchmaking's time-out falls due during this wait, while the second attempt is
    // under way, and must not be taken for the second one's.
    match.Wait(20);
    EXPECT_FALSE(match.Shows(0, PanelType::POPUP_MESSAGE));
    match.Begin();
    ExpectFullMatch(match, {0});
}

TEST(MatchStart, EveryFailureLeadsBackToTheMenu) {
    struct Failure {
        const char* name;
        const char* message;
        // Runs on a fresh match without players and has to bring client 0 to the point where the
        // message appears.
        std::function<void(TestMatch&)> cause;
    };
    const Failure failures[] = {
        {"no room", "Error! Please try again!",
         [](TestMatch& match) {
             match.SetOut();
             NetworkManager::Instance()->maxPlayers = 0;
         }},
        {"a seat off the map", "Error! Please try again!",
         [](TestMatch& match) {
             match.Join();
             match.Wait(0.5f);
             // The wait before this lets the regular seat be assigned first, so that this position
             // far off the map replaces it.
             match.Client(0).SetRoomProperty(NetworkManager::SeatKey(0), Vec3{900, 0, 0});
         }},
        {"no server", "Check your internet connection!",
         [](TestMatch& match) {
             match.SetOut();
             // Opening a connection throws instead of returning a link, as with no network at all.
             GetRoomClient().UseServer([]() -> std::unique_ptr<Link> { throw std::runtime_error("no route"); });
         }},
    };
    for (const Failure& failure : failures) {
        // Three failures, each closed in both ways, make six separate matches, and the trace tells
        // which one failed.
        for (const bool byBackKey : {false, true}) {
            SCOPED_TRACE(std::string(failure.name) + (byBackKey ? ", back key" : ", button"));
            TestMatch match({.players = 0});
            failure.cause(match);
            ASSERT_TRUE(match.WaitUntil([&] { return ShowsText(match, 0, failure.message); }, 20));
            match.Wait(1);
            byBackKey ? StrikeKey(match[0], Key::Escape) : Tap(match[0], "OK");
            match.Wait(1);
            EXPECT_EQ(match[0].scene.Name(), NameConstants::Menu);
            EXPECT_EQ(match.Client(0).State(), ClientState::Disconnected);
        }
    }
}

TEST(LoadMapScreen, FillsUpToTheRoomsLimitAndStartsAfreshWhenShownAgain) {
    // With a time-out of 60, the page is still open after the 26 seconds waited below.
    TestMatch match({.players = 0, .prepare = [](TestApp&) { NetworkManager::Instance()->startTimeOut = 60; }});
    match.Join();
    match.Wait(26);
    // Only one player has joined, yet the number shown climbs to the limit and must stop there.
    EXPECT_TRUE(ShowsText(match, 0, "8/8"));
    EXPECT_TRUE(ShowsText(match, 0, "28"));

    PanelLoadMap& page = *match[0].scene.FindComponent<PanelLoadMap>();
    std::set<std::pair<float, float>> spots;
    for (const Image* avatar : page.imageUsers) {
        spots.emplace(avatar->transform.Position().x, avatar->transform.Position().y);
        EXPECT_EQ(avatar->GetRect().Size(), avatar->sprite.NativeSize()) << "each at its picture's own size";
    }
    // Eight different positions mean that no avatar covers another completely.
    EXPECT_EQ(spots.size(), matchSize);
    // Switching the page off and on stands for showing it again; the count must begin at zero, not
    // at the 8 reached before.
    page.object.SetActive(false);
    page.object.SetActive(true);
    EXPECT_TRUE(ShowsText(match, 0, "0/8"));
}

}  // namespace
