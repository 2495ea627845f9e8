/*
 * Plays simulated matches to their end, by kills, by the zone or by the loss of a client or the
 * server, and checks who wins, what each client is shown and what is saved. Each client has an App
 * of its own, and indexing the match makes that client's App current. Singletons and new Posts
 * counters belong to whichever App is current, so the order of these calls matters. Popups come
 * with a delay, which the waits before the checks allow for.
 */
#include "battle/BattleManager.h"
#include "battle/CanvasMainBattle.h"
#include "battle/zone/Zone.h"
#include "core/Constants.h"
#include "core/EventDispatcher.h"
#include "data/save/BaseRoamingData.h"
#include "support/TestMatch.h"
#include "units/UnitManager.h"

using namespace engine;

namespace {

// Counts the posts of one event in the current App.
struct Posts : Tracked {
    int count = 0;

    explicit Posts(EventID id) {
        // The listener keeps this object's address, so a counter must stay in place while it is
        // registered.
        EventDispatcher::Instance()->RegisterListener(id, {this, [this] { ++count; }});
    }
};

TEST(MatchEnd, TheLastOneStandingWinsAndTheOtherLoses) {
    TestMatch match({.players = 2});
    const ViewId loser = match.HeroId(0);
    const ViewId winner = match.HeroId(1);
    const Posts wins(EventID::Win);
    const Posts kills(EventID::DefeatCharacter);
    for (const ViewId bot : match.Bots(1)) match.Kill(bot, winner);
    // Two heroes are still alive at this point, so the match must go on although all bots are
    // dead.
    EXPECT_TRUE(BattleManager::IsMatchPlaying());
    match.Kill(loser, winner);
    EXPECT_FALSE(match.Shows(1, PanelType::POPUP_VICTORY));

    match.Wait(1.2f);
    EXPECT_TRUE(match.Shows(1, PanelType::POPUP_VICTORY));
    EXPECT_EQ(wins.count, 1);
    // Six bots and the other hero: eight units less the winner.
    EXPECT_EQ(kills.count, 7);
    // Loading again makes the next check cover what was really stored, not just what is in memory.
    BaseRoamingData::LoadAndSetData();
    EXPECT_EQ(BaseRoamingData::Instance().GetStoryRoamingData().nodeUnlockeds, std::vector{0});

    EXPECT_TRUE(match.Shows(0, PanelType::POPUP_DEFEAT));
    EXPECT_FALSE(match.Shows(0, PanelType::POPUP_VICTORY));
    EXPECT_FALSE(match.Shows(0, PanelType::POPUP_MESSAGE));
    EXPECT_FALSE(match.Client(0).IsInRoom());
}

// Whoever spawned the victim, and whoever controls it now.
TEST(MatchEnd, AKillCountsOnceAndOnlyForTheKiller) {
    TestMatch match({.players = 2});
    match[0];
    const Posts onMaster(EventID::DefeatCharacter);
    match[1];
    const Posts onGuest(EventID::DefeatCharacter);
    const std::vector<ViewId> bots = match.Bots(0);
    match.Kill(bots[0], match.HeroId(0));
    match.Kill(bots[1], match.HeroId(1));
    // A death without a killer must not be credited to either client.
    match.Kill(bots[2]);
    EXPECT_EQ(onMaster.count, 1);
    EXPECT_EQ(onGuest.count, 1);
}

TEST(MatchEnd, ALoserWhoStaysNeitherWinsNorKeepsTheBots) {
    TestMatch match({.players = 3});
    const std::vector<ViewId> bots = match.Bots(0);
    match.Kill(match.HeroId(1));
    const Posts wins(EventID::Win);
    match.Kill(bots[0]);
    EXPECT_TRUE(match.Client(1).IsInRoom());
    // Eight units less the slain hero and one bot.
    EXPECT_EQ(UnitManager::Instance()->playerLiveCount, 6);

    match.Kill(match.HeroId(0));
    match.Wait(0.5f);
    EXPECT_FALSE(match.Client(1).IsInRoom());
    // Only client 2 still has a living hero, so the control of the bots has to end up there.
    EXPECT_TRUE(match.Unit(bots[1], 2).IsMine());
    for (const ViewId bot : match.Bots(2)) match.Kill(bot);
    match.Wait(1.2f);
    EXPECT_TRUE(match.Shows(2, PanelType::POPUP_VICTORY));
    EXPECT_TRUE(match.Shows(1, PanelType::POPUP_DEFEAT));
    EXPECT_EQ(wins.count, 0);
}

// The server goes away mid-match. A loser whose popup was still to come is paid, but nothing covers the message,
// and nothing that happens behind it ends the match.
TEST(MatchEnd, ALostServerEndsTheMatchBeneathItsMessage) {
    TestMatch match({.players = 2});
    match[1];
    const int cashBefore = BaseRoamingData::Instance().GetCurrencyRoamingData().Cash();
    // Killed just before the server stops, so that the defeat popup is still pending when the
    // connection breaks.
    match.Kill(match.HeroId(1), match.Bots(0).front());
    match.Server().Server().Shutdown();
    ASSERT_TRUE(match.WaitUntil(
        [&] { return match.Shows(0, PanelType::POPUP_MESSAGE) && match.Shows(1, PanelType::POPUP_MESSAGE); }));

    match[0];
    // The blow falls after the message has appeared. That the hero survives it shows that the
    // match behind the message is over.
    match.Hero(0).SyncTakeDamage(100'000, AttackType::Skill, &match.Unit(match.Bots(0).front(), 0));
    // Long enough for a delayed defeat popup to turn up, if one were still coming.
    match.Wait(1.5f);
    EXPECT_FALSE(match.Hero(0).isDead);
    for (const int client : {0, 1}) {
        EXPECT_TRUE(match.Shows(client, PanelType::POPUP_MESSAGE)) << client;
        EXPECT_FALSE(match.Shows(client, PanelType::POPUP_DEFEAT)) << client;
    }
    match[1];
    BaseRoamingData::LoadAndSetData();
    EXPECT_GT(BaseRoamingData::Instance().GetCurrencyRoamingData().Cash(), cashBefore);
}

TEST(MatchEnd, TheBotsPlayOnUnderANewMaster) {
    TestMatch match({.players = 3, .botsThink = true});
    match.Remove(0);
    std::map<ViewId, Vec3> unmoved;
    for (const ViewId bot : match.Bots(2)) unmoved[bot] = match.Unit(bot, 2).Position();
    // Eight units less three heroes. An empty map would let the wait below succeed at once.
    ASSERT_EQ(unmoved.size(), 5u);
    const auto hasMoved = [&](const auto& bot) {
        return glm::distance(match.Unit(bot.first, 2).Position(), bot.second) > 2;
    };
    EXPECT_TRUE(match.WaitUntil([&] {
        // A bot is struck off as soon as it is seen more than 2 units from its first position, so
        // the bots need not all be away at the same moment.
        std::erase_if(unmoved, hasMoved);
        return unmoved.empty();
    }));
}

TEST(MatchEnd, HeroesLeftBehindCanBeKilledAndBurnInTheZone) {
    TestMatch match({.players = 3});
    const ViewId slain = match.HeroId(0);
    const ViewId burnt = match.HeroId(1);
    match.Remove(0);
    match.Remove(1);
    match.Wait(0.5f);
    // The heroes of the two clients that left remain in the match, under the control of the last
    // one.
    EXPECT_EQ(match.Units(2).size(), 8u);

    match.Kill(slain, match.HeroId(2));
    // The zone's routines have to stop first, or they could overwrite the circle set by hand on
    // the next line.
    Zone::Instance()->StopAllRoutines();
    Zone::Instance()->currentSafeZone = {match.Hero(2).Position(), 3};
    ASSERT_TRUE(match.WaitUntil([&] { return match.Shows(2, PanelType::POPUP_VICTORY); }, 40));
    EXPECT_TRUE(match.Unit(burnt, 2).isDead);
}

TEST(MatchEnd, TheZoneEndsAMatchInWhichNobodyFights) {
    TestMatch match({.players = 1});
    const Vec3 centre = Zone::Instance()->zoneCircles.back().positionAndRadius.position;
    // The hero and one bot stand on opposite sides of the last centre, one unit from it. They are
    // the last that a shrinking zone reaches, so the match ends only if it closes in on them too.
    match.Hero().Teleport(centre + worldRight);
    match.Unit(match.Bots().front()).Teleport(centre - worldRight);
    EXPECT_TRUE(match.WaitUntil([] { return BattleManager::Instance()->IsOver(); }, 260));
}

TEST(MatchEnd, AnAdsBoostAppliesOnceAtTheStart) {
    // The reward is set before the match starts and must be used up shortly afterwards. The call
    // without a reward supplies the damage to compare with.
    const auto damageWith = [](std::optional<BaseItem> reward) {
        TestMatch match(
            {.storyStage = 0, .prepare = [&](TestApp&) { ConstantCurrentLevel::Instance().AdReward = reward; }});
        match.Wait(0.2f);
        EXPECT_FALSE(ConstantCurrentLevel::Instance().AdReward);
        return match.Hero().Damage();
    };
    EXPECT_GT(damageWith(BaseItem{static_cast<int>(BoostItemType::Damage), 1, ItemType::BoostItem}), damageWith({}));
}

TEST(BattleCanvas, TimeStandsStillUntilEveryRequestIsTakenBack) {
    TestApp app;
    auto& canvas = CreateObject("Canvas").Add<CanvasMainBattle>();
    // Requests are counted per name: after two for "a", removing "b" changes nothing, removing "a"
    // once leaves a single request and time still stopped, and removing it again restores the time
    // scale to 1.
    canvas.AddPauseBattle("a");
    canvas.AddPauseBattle("a");
    EXPECT_FALSE(canvas.PauseBattleOnlyThis("a"));
    canvas.RemovePauseBattle("b");
    canvas.RemovePauseBattle("a");
    EXPECT_TRUE(canvas.PauseBattleOnlyThis("a"));
    EXPECT_EQ(app.clock.timeScale, 0);
    canvas.RemovePauseBattle("a");
    EXPECT_EQ(app.clock.timeScale, 1);
}

}  // namespace
