/*
 * Checks which units a client's UnitManager lists, hides and hands to the AI, and when a battle
 * may begin. Most of it runs in a TestMatch with several players, where each client has managers
 * of its own. Indexing the match with a client makes that client current, so this has to come
 * before an Instance() call that is meant for it.
 */
#include "units/UnitManager.h"

#include "battle/hud/SkillManagerUI.h"
#include "core/GameSetup.h"
#include "support/Arena.h"
#include "support/TestMatch.h"
#include "units/ai/AIBattleRoyale.h"

using engine::ViewId;

namespace {

// Compares addresses, so the copy of the same unit on another client does not count as listed.
bool Lists(const std::vector<engine::Ref<DynamicUnit>>& units, const DynamicUnit& unit) {
    return std::ranges::any_of(units, [&](const DynamicUnit* listed) { return listed == &unit; });
}

// Each client numbers its own units from 2, its hero first; the copies have teams of their own, apart from those.
TEST(UnitManager, OnlyTheMasterListsTheBotsAndEachClientNumbersItsOwnTeams) {
    TestMatch match({.players = 3});
    for (const int client : {0, 1, 2}) {
        SCOPED_TRACE(client);
        match[client];
        const UnitManager& units = *UnitManager::Instance();
        // Each client sees its own hero as team 2, so a team number means nothing outside the
        // client that gave it.
        EXPECT_EQ(match.Hero(client).teamId, 2);
        if (client != 0) {
            EXPECT_TRUE(units.aiUnits.empty());
            continue;
        }
        // Must hold before the loop below reads five entries. The bots follow the hero as teams 3
        // to 7.
        ASSERT_EQ(units.aiUnits.size(), 5u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(units.aiUnits[i]->teamId, 3 + i);
    }
    const ViewId bot = match.Bots(0).front();
    match.Kill(bot, match.HeroId(1));
    // Killing and reading are separate steps, and the list meant here is that of client 0, so it
    // is made current again.
    match[0];
    EXPECT_EQ(UnitManager::Instance()->aiUnits.size(), 4u);
}

TEST(UnitManager, AHeroIsListedASecondAfterItIsEnabledAndABotNever) {
    Arena arena(ArenaSetup{});
    const UnitId hero = arena.Spawn();
    const UnitId bot = arena.Spawn({.position = {5, 0, 0}, .isBot = true});
    const UnitManager& units = *UnitManager::Instance();
    // Checked at once, before any time has passed, to show that the hero is not listed on
    // spawning.
    EXPECT_FALSE(Lists(units.playerUnits, arena.Unit(hero)));
    arena.Wait(1);
    EXPECT_TRUE(Lists(units.playerUnits, arena.Unit(hero)));
    EXPECT_FALSE(Lists(units.playerUnits, arena.Unit(bot)));
    // Spawning a bot directly in an arena does not put it in the list of AI units either.
    EXPECT_FALSE(Lists(units.aiUnits, arena.Unit(bot)));
}

// Also the bodies of the heroes that fell before it.
TEST(UnitManager, TheLocalHerosDeathHidesEveryOtherUnit) {
    TestMatch match({.players = 3});
    const ViewId fallen = match.HeroId(2);
    // The order matters: hero 2 is already a body when hero 1 dies, so hiding has to cover the
    // dead as well as the living.
    match.Kill(fallen);
    match.Kill(match.HeroId(1));
    std::vector<ViewId> others = match.Units(1);
    std::erase(others, match.HeroId(1));
    for (const ViewId id : others) EXPECT_FALSE(match.Unit(id, 1).object.IsActive()) << id;
    EXPECT_TRUE(match.Hero(1).object.IsActive());
    // Hiding is local to the client whose hero died; client 0 still shows the first body.
    EXPECT_TRUE(match.Unit(fallen, 0).object.IsActive());
}

// Even a brain that this client runs already: any leaving player may have been the master that streamed the bot.
TEST(UnitManager, ANewMasterStartsEveryBotAfresh) {
    TestMatch match({.players = 1});
    const std::vector<ViewId> bots = match.Bots(0);
    // One brain is switched on beforehand, so the check also covers a bot that EnableAI could pass
    // over as already running.
    match.Unit(bots.front()).object.Require<AIBattleRoyale>().SetEnabled(true);
    for (const ViewId id : bots) {
        DynamicUnit& bot = match.Unit(id);
        // Leaves each bot as if stopped in the middle of something: running, with an attack
        // waiting and about to evade. EnableAI has to clear all three and set the behaviour back
        // to Attack.
        bot.SetBool(AnimationConstants::Run, true);
        bot.SetTrigger(AnimationConstants::Attack2Trigger);
        bot.object.Require<AIBattleRoyale>().aiBehaviourType = AIBehaviourType::Evade;
    }
    UnitManager::Instance()->EnableAI(true);
    for (const ViewId id : bots) {
        const DynamicUnit& bot = match.Unit(id);
        const auto& brain = bot.object.Require<AIBattleRoyale>();
        EXPECT_FALSE(bot.GetBool(AnimationConstants::Run)) << id;
        EXPECT_FALSE(bot.GetBool(AnimationConstants::Attack2Trigger)) << id;
        EXPECT_TRUE(brain.IsEnabled()) << id;
        EXPECT_EQ(brain.aiBehaviourType, AIBehaviourType::Attack) << id;
    }
}

TEST(UnitManager, TheBattleStartsOnlyOnceAllTheHudManagersExist) {
    TestMatch match({.players = 0});
    match.SetOut();
    ASSERT_TRUE(match.WaitUntil([&] {
        // Chosen again at each poll, so that the instance read is the one of client 0.
        match[0];
        return SkillManagerUI::Instance() != nullptr;
    }));
    // Destroyed as soon as it appears, so it is missing once the hero has arrived. The extra
    // second afterwards gives a battle that starts wrongly the time to do so.
    engine::Destroy(SkillManagerUI::Instance()->object);
    ASSERT_TRUE(match.WaitUntil([&] {
        match[0];
        return UnitManager::LocalHero() != nullptr;
    }));
    match.Wait(1);
    EXPECT_FALSE(GameSetup::Instance()->isInBattle);
}

}  // namespace
