/*
 * Checks the decisions of the battle brain: hunting, striking within reach, switching modes,
 * patrolling and fleeing. A test spawns units in an empty arena, wakes one brain with a chosen
 * mutation value and lets time pass. It then judges the outcome by behaviour type, by distance or
 * by whether the other unit has lost health. Some tests also force a mode or start a tree
 * directly, and the returned bool tells whether the brain took it up.
 */
#include "support/Arena.h"
#include "units/ai/AIBattleRoyale.h"

using enum AIBehaviourType;

namespace {

// The mutation is set before the brain is enabled, so that its first decision already uses it. The
// wait of 0.6 s gives it time for that decision.
AIBattleRoyale& Wake(Arena& arena, UnitId id, float mutation = 1) {
    DynamicUnit& unit = arena.Unit(id);
    unit.unitData->mutation = mutation;
    auto& brain = unit.object.Require<AIBattleRoyale>();
    brain.SetEnabled(true);
    arena.Wait(0.6f);
    return brain;
}

float Gap(Arena& arena, UnitId one, UnitId other) {
    return glm::distance(arena.Unit(one).Position(), arena.Unit(other).Position());
}

TEST(Brain, EveryKindOfBotHuntsDownAnEnemyThatItSeesAndTheOtherClientAgrees) {
    for (const UnitType type : engine::EnumValues<UnitType>()) {
        if (type == UnitType::None) continue;
        Arena arena({.clients = 2});
        const UnitId bot = arena.Spawn({.type = type, .isBot = true});
        const UnitId prey = arena.Spawn({.position = {0, 0, -6}, .owner = 1});
        // Health is set on both clients, so that their copies of the prey agree. The low value
        // lets weak kinds finish within the ten seconds below.
        arena.OnEveryClient(prey, [](DynamicUnit& unit) { unit.SetHealth(40); });
        AIBattleRoyale& brain = Wake(arena, bot);
        // A ranged bot first breaks off, and in an empty arena nothing would call it back.
        for (int second = 0; second < 10; ++second) {
            arena.Unit(bot).CancelAttack();
            // The true forces the mode even if the brain changed it a moment ago.
            brain.CheckChangeBehavior(Attack, true);
            arena.Wait(1);
        }
        // Read on client 1, which owns the prey, while the bot's brain was driven on client 0.
        EXPECT_TRUE(arena.Unit(prey, 1).isDead) << engine::EnumName(type);
    }
}

TEST(Brain, ADullBotStrikesOnlyWhatIsInReach) {
    for (const auto& [distance, isHurt] : {std::pair{1.5f, true}, {6.0f, false}}) {
        Arena arena;
        const UnitId bot = arena.Spawn({.isBot = true});
        const UnitId other = arena.Spawn({.position = {0, 0, distance}});
        // Mutation 0 is the dull case: such a bot does not walk up to an enemy 6 away, but does
        // hit one at 1.5.
        Wake(arena, bot, 0);
        arena.Wait(3);
        // CanHealing serves as the sign that the unit has lost health.
        EXPECT_EQ(arena.Unit(other).CanHealing(), isHurt) << distance;
    }
}

TEST(Brain, AHeroPlaysItselfOnlyOnAuto) {
    Arena arena;
    const UnitId hero = arena.Spawn();
    const UnitId other = arena.Spawn({.position = {0, 0, 1.5f}, .isBot = true});
    AIBattleRoyale& brain = Wake(arena, hero);
    arena.Wait(2);
    // Enabling the brain is not enough for a player's hero: with an enemy 1.5 away it does nothing
    // until SetAuto.
    EXPECT_FALSE(arena.Unit(other).CanHealing());
    brain.SetAuto(true);
    arena.Wait(2);
    EXPECT_TRUE(arena.Unit(other).CanHealing());
}

TEST(Brain, KeepsAModeForAWhileUnlessForced) {
    Arena arena;
    AIBattleRoyale& brain = Wake(arena, arena.Spawn({.isBot = true}), 0);
    EXPECT_TRUE(brain.CheckChangeBehavior(Evade, false));
    // Evade was taken up just now, so a change that is not forced is refused.
    EXPECT_FALSE(brain.CheckChangeBehavior(Attack, false));
    EXPECT_TRUE(brain.CheckChangeBehavior(Attack, true));
    // Even a forced call returns false when the brain is in that mode already.
    EXPECT_FALSE(brain.CheckChangeBehavior(Attack, true));
}

TEST(Brain, ABotLeftStandingWithoutATargetTurnsToEvading) {
    for (const bool canPatrol : {true, false}) {
        Arena arena;
        const UnitId bot = arena.Spawn({.isBot = true});
        if (!canPatrol) {
            // The patrol trees go before the brain wakes, so it has no walk to fall back on when
            // it finds no target.
            for (engine::BehaviorTree* tree : arena.Unit(bot).object.GetAll<engine::BehaviorTree>()) {
                if (tree->behaviorName == "Patrol") engine::Destroy(*tree);
            }
        }
        AIBattleRoyale& brain = Wake(arena, bot, 0);
        EXPECT_EQ(brain.aiBehaviourType, Attack) << canPatrol;
        arena.Wait(1.6f);
        // Both bots start in Attack. The one that can patrol keeps the mode and moves, while the
        // one left idle has gone over to Evade by now.
        EXPECT_EQ(brain.aiBehaviourType, canPatrol ? Attack : Evade) << canPatrol;
        EXPECT_EQ(arena.Unit(bot).GetStateType(), canPatrol ? StateType::Move : StateType::Idle) << canPatrol;
    }
}

TEST(Brain, ATreeNeedsItsTargetAndAFlightGainsGround) {
    Arena arena;
    const UnitId bot = arena.Spawn({.isBot = true});
    AIBattleRoyale& brain = Wake(arena, bot, 0);
    // The bot is alone in the arena, so there is neither an ally nor an enemy, and both calls are
    // refused.
    EXPECT_FALSE(brain.DoBehavior(AIActionType::Flee, AITargetType::Ally));
    EXPECT_FALSE(brain.DoBehavior(AIActionType::Flock, AITargetType::Enemy));

    // Placed relative to the bot, which may have moved since it woke, so the gap starts at 4 and
    // has to more than double in 1.2 s.
    const UnitId hunter = arena.Spawn({.position = arena.Unit(bot).Position() + engine::Vec3{0, 0, 4}});
    ASSERT_TRUE(brain.DoBehavior(AIActionType::Flee, AITargetType::Enemy));
    arena.Wait(1.2f);
    EXPECT_GT(Gap(arena, bot, hunter), 8);
}

}  // namespace
