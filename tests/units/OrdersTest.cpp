/*
 * Gives units orders to attack, move, leap and pick targets, and checks the outcome over simulated
 * time. The usual pattern is to spawn units in an Arena, issue an order, let frames pass and then
 * read health, position, state or animation. Several tests furnish the map with AddWall, which
 * stands across the way of a unit that starts at the origin and heads along z. Their distances are
 * chosen around that wall, so moving it would upset the arrow, stick, navigation and leap tests
 * together.
 */
#include "battle/map/ObjectFade.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/Arena.h"
#include "units/UnitLayers.h"
#include "units/animation/HeroAnimation.h"
#include "units/animation/IAnimation.h"
#include "units/heroes/MeleeHeroes.h"
#include "units/heroes/Sagittarius.h"

using engine::Vec3;

namespace {

// Across x from -4 to 4, between z = 4 and z = 5.
void AddWall(engine::Object& map) {
    // The centre is one unit up because the box is two high, which puts its foot on the ground and
    // its top at 2.
    engine::Object& wall = map.AddChild("Wall", {0, 1, 4.5f});
    wall.layer = UnitLayers::wall;
    auto& collider = wall.Add<engine::BoxCollider>();
    collider.size = {8, 2, 1};
    collider.isStatic = true;
}

// Measures from the maximum, so it gives the damage taken only for a unit that has not been healed
// and whose maximum has not changed.
float Lost(const IUnit& unit) { return unit.MaxHealth() - unit.Health(); }

TEST(BasicAttack, EveryKindOfUnitHitsAnyOtherAtTheLimitOfItsReachOnce) {
    for (const UnitType type : engine::EnumValues<UnitType>()) {
        if (type == UnitType::None) continue;
        SCOPED_TRACE(engine::EnumName(type));
        Arena arena({.clients = 2});
        const UnitId attackerId = arena.Spawn({.type = type});
        const UnitId ahead = arena.Spawn({.type = UnitType::Hoplomachus, .position = {9, 0, 0}, .owner = 1});
        // Stands close behind the attacker, nearer than many a reach, to show that a blow does not
        // go all round.
        const UnitId behind = arena.Spawn({.position = {0, 0, -1.2f}, .isBot = true});
        const DynamicUnit& target = arena.Unit(ahead, 0);
        DynamicUnit& attacker = arena.Unit(attackerId);
        const bool isMelee = attacker.baseAttackType == AttackType::Melee;
        // A melee attack reaches as far as the two units' own distances together, so the target's
        // kind matters as well; a ranged one reaches as far as the attacker detects. The target is
        // placed exactly at that limit.
        const float reach =
            isMelee ? attacker.distanceMeleeAttack + target.distanceMeleeAttack : attacker.DetectRange();
        arena.Place(ahead, {0, 0, reach});

        ASSERT_TRUE(arena.Unit(attackerId).DoAttack());
        // A second attack and a move must both be refused while the first attack runs. The
        // condition stops at the first call that succeeds, so on a pass each of them was tried.
        EXPECT_FALSE(attacker.DoAttack() || attacker.readyToAttack || attacker.DoMoveJoytick({30, 0, 0}));
        EXPECT_TRUE(arena.WaitUntil([&] { return arena.Unit(attackerId, 1).IsAnimTagHash("Attack"); }, 0.2f));
        // The unit has to be ready again no later than its attack time, and by then the animation
        // must no longer hold it back either.
        EXPECT_TRUE(arena.WaitUntil([&] { return attacker.readyToAttack; }, attacker.AttackSpeedTime()));
        EXPECT_TRUE(attacker.CanAttack()) << "the animation is over within the attack time";
        arena.Wait(1);

        // Exactly one blow is expected on both clients. An attack that struck twice, or was
        // applied again by the other client, would cost a multiple of this.
        const float blow = attacker.Damage() - target.Armor();
        arena.OnEveryClient(ahead, [&](DynamicUnit& unit) { EXPECT_FLOAT_EQ(Lost(unit), blow); });
        EXPECT_EQ(Lost(arena.Unit(behind)), 0);
        EXPECT_EQ(Lost(attacker), 0);
    }
}

TEST(BasicAttack, ArrowsStopAtWallsAndComeInPairsWithTheTalent) {
    Arena arena({.furnish = AddWall});
    auto& archer = *arena.Unit(arena.Spawn({.type = UnitType::Sagittarius})).GetUnitType<Sagittarius>();
    // The wall between z = 4 and z = 5 lies between the archer at the origin and this victim at z
    // = 7.
    const UnitId victimId = arena.Spawn({.position = {0, 0, 7}, .isBot = true});
    DynamicUnit& victim = arena.Unit(victimId);
    archer.target = victim;
    archer.DoAttack();
    arena.Wait(2);
    EXPECT_EQ(Lost(victim), 0);

    // At 15 frames a second an arrow covers more than a body's width in each.
    arena.Place(victimId, {6.1f, 0, 0});
    // A chance of 1 makes the pair of arrows certain.
    archer.chanceToDoubleAttack = 1;
    archer.DoAttack();
    arena[0].StepFrames(30, 1.0f / 15);
    // Each arrow is a hit of its own, so armour is taken off twice and not once from the sum.
    EXPECT_FLOAT_EQ(Lost(victim), 2 * (archer.Damage() - victim.Armor()));
}

TEST(BasicAttack, ItsAnimationFollowsTheAttackSpeedUpAndDown) {
    Arena arena;
    DynamicUnit& unit = arena.Unit(arena.Spawn({.type = UnitType::Chaser}));
    // The second factor brings the speed back to its base value, which shows that the animation
    // slows down again and does not keep the highest speed.
    for (const float factor : {1.5f, 1.0f}) {
        unit.SetAttackSpeed(unit.BaseAttackSpeed() * factor);
        EXPECT_FLOAT_EQ(unit.unitAnimation->animator->GetFloat(AnimationConstants::AttackSpeed), factor);
    }
}

// Each request comes its pause after the step before it let the combo go on; a pause of 0.5 s starts the combo over.
TEST(BasicAttack, AComboCountsItsStepsAndStartsOverAfterAPause) {
    using enum AnimationType;
    // One attack request: the wait before it, the animation it should play and the combo count it
    // should leave. maxAttack is set just before the request, so it already applies to that
    // request.
    struct Request {
        float pause;
        AnimationType played;
        int combo;  // "Combo" afterwards
        int maxAttack = 3;
    };
    // A sequence played on one unit. The count carries over from request to request, so their
    // order is part of the case.
    struct Case {
        const char* name;
        std::vector<Request> requests;
    };
    // Together with the one below, this lies on either side of the 0.5 s after which a combo
    // starts over.
    constexpr float soon = 0.1f;
    constexpr float late = 0.6f;
    // A pause where ATK2 was due plays ATK1 and goes on to ATK2 as usual. A pause where ATK3 was
    // due plays ATK1 twice, the second time without a pause, and only then ATK2. In the last case
    // the maximum drops to 2 when the third step is due: ATK3 still plays, but the count is
    // already back at 0.
    const Case cases[] = {
        {"three steps, then the first again", {{late, ATK1, 0}, {soon, ATK2, 1}, {soon, ATK3, 2}, {soon, ATK1, 0}}},
        {"a pause after the first step", {{late, ATK1, 0}, {late, ATK1, 0}, {soon, ATK2, 1}}},
        {"a pause before the last step, which the next then skips",
         {{late, ATK1, 0}, {soon, ATK2, 1}, {late, ATK1, 0}, {soon, ATK1, 0}, {soon, ATK2, 1}}},
        {"four steps",
         {{late, ATK1, 0, 4}, {soon, ATK2, 1, 4}, {soon, ATK3, 2, 4}, {soon, ATK4, 3, 4}, {soon, ATK1, 0, 4}}},
        {"a combo made shorter than its step",
         {{late, ATK1, 0}, {soon, ATK2, 1}, {soon, ATK3, 0, 2}, {soon, ATK1, 0, 2}}},
    };
    Arena arena;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new unit for each case, so no count is left over from the one before.
        DynamicUnit& unit = arena.Unit(arena.Spawn());
        auto& animation = dynamic_cast<HeroAnimation&>(*unit.unitAnimation);
        // Then the combo goes on by the same wait after each step.
        animation.comboAnimationClip.assign(4, animation.comboAnimationClip.front());
        // The combo may go on during the last part of the clip, given by lastTimeCanCombo as a
        // fraction. With 0.25 and a clip of one second, for example, the wait would be 0.75 s.
        const float stepTime = animation.comboAnimationClip.front()->length * (1 - animation.lastTimeCanCombo);
        for (const Request& request : each.requests) {
            arena.Wait(request.pause);
            animation.maxAttack = request.maxAttack;
            unit.SetAnimation(COMBO_ATTACK);
            EXPECT_EQ(unit.GetAnimationType(), request.played);
            EXPECT_EQ(animation.GetInteger(AnimationConstants::ComboInt), request.combo);
            // Carries the step to the point where the next may follow, so that the pause of the
            // next request is counted from there.
            arena.Wait(stepTime);
        }
    }
}

// A request that finds the trigger of an earlier attack still waiting takes it back only where the list says so.
TEST(BasicAttack, EachAttackTakesBackTheWaitingTriggersOfTheOthers) {
    using enum AnimationType;
    using AnimationConstants::attackTriggers;
    // Column i tells whether attackTriggers[i] is still set after the request. The first three
    // attacks clear each other's triggers but leave the fourth's waiting, while the fourth clears
    // all three of the others.
    const std::pair<AnimationType, std::array<bool, 4>> cases[] = {
        {ATK1, {true, false, false, true}},
        {ATK2, {false, true, false, true}},
        {ATK3, {false, false, true, true}},
        {ATK4, {false, false, false, true}},
    };
    Arena arena;
    IAnimation& animation = *arena.Unit(arena.Spawn()).unitAnimation;
    for (const auto& [request, expected] : cases) {
        SCOPED_TRACE(engine::EnumName(request));
        animation.SetAnimation(SKILL1);
        // Set directly, since going through SetAnimation would already take some of them back. No
        // frame passes before the checks, so the animator has no chance to use up a trigger.
        for (const engine::NameHash trigger : attackTriggers) animation.SetTrigger(trigger);
        animation.SetAnimation(request);
        for (std::size_t i = 0; i < attackTriggers.size(); ++i) {
            EXPECT_EQ(animation.GetBool(attackTriggers[i]), expected[i]) << i;
        }
        EXPECT_TRUE(animation.GetBool(AnimationConstants::Skill1)) << "a skill is no attack";
    }
}

TEST(Movement, TheStickMovesAtMoveSpeedIsSeenToRunAndStopsAtWalls) {
    Arena arena({.clients = 2, .furnish = AddWall});
    const UnitId id = arena.Spawn({.position = {0, 0, -10}});
    // The goal is set anew each frame, 30 ahead of where the unit is now, so the unit never
    // reaches it and the direction stays along z.
    const auto holdStick = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            DynamicUnit& unit = arena.Unit(id);
            unit.SetAnimation(AnimationType::HOLD_RUN);
            unit.DoMoveJoytick(unit.Position() + Vec3{0, 0, 30});
            arena.StepFrames();
        }
    };
    holdStick(50);
    // Fifty default frames make one second, so the distance covered equals the speed.
    EXPECT_NEAR(arena.Unit(id).Position().z, -10 + arena.Unit(id).MoveSpeed(), 0.05f);
    EXPECT_TRUE(arena.Unit(id, 1).IsAnimTagHash("Run"));
    holdStick(150);
    // The face of the wall is at z = 4, and the unit's own width keeps its centre about half a
    // unit short of it.
    EXPECT_NEAR(arena.Unit(id).Position().z, 3.5f, 0.25f);
}

TEST(Movement, NavigationGoesRoundAWallAndEndsIdle) {
    Arena arena({.furnish = AddWall});
    DynamicUnit& unit = arena.Unit(arena.Spawn({.isBot = true}));
    // Stays empty until the event comes, so a move that never ends can be told from one that ends
    // without arriving.
    std::optional<bool> completed;
    unit.OnMoveComplete.Add(&completed, [&](Vec3, bool arrived) { completed = arrived; });
    // The goal lies straight behind the wall, so the direct way is blocked and the path must lead
    // round one of its ends.
    ASSERT_TRUE(unit.DoMoveNav({0, 0, 9}));
    ASSERT_TRUE(arena.WaitUntil([&] { return completed.has_value(); }, 5));
    EXPECT_TRUE(*completed);
    EXPECT_NEAR(unit.Position().z, 9, 0.2f);
    EXPECT_EQ(unit.GetStateType(), StateType::Idle);
}

TEST(Movement, ASkillMoveRunsAtItsSpeedAndThenFreesTheUnit) {
    struct Case {
        float range, speed, length;
    };
    Arena arena;
    const UnitId id = arena.Spawn();
    DynamicUnit& unit = arena.Unit(id);
    // The first moves 6 at 12 in half a second. The second would need 2.5 s for 10 at 4 and is
    // expected to end after one second, at 4. The third has a negative range and goes backwards.
    for (const Case each : {Case{6, 12, 6}, Case{10, 4, 4}, Case{-2, 5, -2}}) {
        arena.Place(id, {});
        ASSERT_TRUE(unit.DoMoveToCastSkill(each.range, each.speed));
        // Looks 0.04 s before the expected end, and again 0.04 s after it, to pin down the moment
        // the unit is free. For the first case these are 0.46 s and 0.54 s.
        arena.Wait(std::abs(each.length) / each.speed - 0.04f);
        EXPECT_FALSE(unit.CanMove());
        arena.Wait(0.08f);
        EXPECT_NEAR(unit.Position().z, each.length, 0.01f);
        EXPECT_TRUE(unit.CanMove() && unit.CanAttack());
    }
}

TEST(Movement, ALeapIsSolidInTheAirAndLandsWhereItWasAimedOrOnTheNearestWalkableGround) {
    Arena arena({.furnish = AddWall});
    const UnitId id = arena.Spawn({.type = UnitType::Clavamus});
    auto& hero = *arena.Unit(id).GetUnitType<Clavamus>();
    const auto& body = *hero.object.Get<engine::RigidBody>();
    const auto& collider = *hero.object.Get<engine::Collider>();
    const auto& agent = *hero.object.Get<engine::NavMeshAgent>();
    // Shared by both move events and checked once after the loop: a leap must raise neither, or
    // listeners would take it for an ordinary move.
    int moveEvents = 0;
    hero.OnBeginMove.Add(&moveEvents, [&](Vec3) { ++moveEvents; });
    hero.OnMoveComplete.Add(&moveEvents, [&](Vec3, bool) { ++moveEvents; });
    // A leap on the spot, one short of the wall, one that ends inside it and one that clears it.
    // The third has no walkable ground at its goal, so it gets the wider tolerance of 1.2.
    for (const float distance : {0.0f, 2.0f, 4.4f, 9.0f}) {
        SCOPED_TRACE(distance);
        arena.Place(id, {});
        std::vector<bool> calls;
        hero.Jump(Vec3{distance}, 1, [&](Vec3, bool completed) { calls.push_back(completed); });
        EXPECT_EQ(hero.GetStateType(), StateType::Skill);
        arena.Wait(0.2f);
        // In the air the body is moved by physics and collides, with the navigation agent off so
        // that the two do not both steer it. Landing has to restore all three.
        EXPECT_FALSE(body.isKinematic || collider.isTrigger || agent.IsEnabled());
        arena.Wait(0.06f);
        // About half way through the leap the height is a quarter of the distance. For 9 that is
        // 2.25, above the wall's top at 2.
        EXPECT_NEAR(hero.Position().y, distance / 4, 0.3f);

        arena.Wait(0.3f);
        EXPECT_TRUE(engine::IsWalkable(hero.Position()));
        EXPECT_NEAR(hero.Position().z, distance, engine::IsWalkable({0, 0, distance}) ? 0.01f : 1.2f);
        EXPECT_EQ(hero.Position().y, 0);
        EXPECT_TRUE(body.isKinematic && collider.isTrigger && agent.IsEnabled());
        EXPECT_TRUE(calls.empty() && hero.heroJump->IsMoving()) << "landing is not the end of the jump";
        EXPECT_EQ(hero.GetStateType(), StateType::Skill);

        // Stopping is what ends the jump and calls back, once and with false. It has to happen
        // within the round, while the vector that the callback refers to still exists.
        hero.heroJump->Stop();
        EXPECT_EQ(calls, std::vector{false});
        EXPECT_FALSE(hero.heroJump->IsMoving());
    }
    EXPECT_EQ(moveEvents, 0);

    // This leap is interrupted in mid-air, where the body is solid and the agent is off, so
    // deactivation itself must undo that and put the hero on the ground.
    hero.Jump(Vec3{9}, 1, {});
    arena.Wait(0.2f);
    hero.object.SetActive(false);
    hero.object.SetActive(true);
    EXPECT_TRUE(body.isKinematic && collider.isTrigger && agent.IsEnabled()) << "a leap cut off by deactivation";
    EXPECT_EQ(hero.Position().y, 0);
}

TEST(Movement, TheRunVariantFollowsTheAngleToTheFacing) {
    using enum AnimationType;
    // Exactly 45 degrees already counts as sideways and 135 as backwards. The sign picks the side,
    // with negative angles to the right.
    const std::pair<float, AnimationType> cases[] = {{44.9f, RUN}, {-45, RUN_RIGHT}, {45, RUN_LEFT}, {135, RUN_BACK}};
    Arena arena;
    DynamicUnit& unit = arena.Unit(arena.Spawn());
    for (const auto& [angle, expected] : cases) {
        unit.unitAnimation->GetTypeRunAnimation(angle, std::abs(angle));
        EXPECT_EQ(unit.GetAnimationType(), expected) << angle;
    }
    // While casting, the unit keeps facing along z, so a stick held towards x makes it run
    // sideways. The loop ended with RUN_BACK, so RUN_RIGHT can only come from this move.
    unit.isCastingSkill = true;
    unit.DoMoveJoytick({30, 0, 0});
    EXPECT_EQ(unit.GetAnimationType(), RUN_RIGHT);
}

TEST(Targets, TheNearestEnemyIsFoundUnlessItHidesInOtherGrassOrIsDead) {
    Arena arena;
    DynamicUnit& seeker = arena.Unit(arena.Spawn({.isBot = true}));
    DynamicUnit& far = arena.Unit(arena.Spawn({.position = {0, 0, 8}, .isBot = true}));
    DynamicUnit& near = arena.Unit(arena.Spawn({.position = {3, 0, 0}, .isBot = true}));
    auto& grass = engine::CreateObject("Grass").Add<ObjectFade>();
    auto& otherGrass = engine::CreateObject("Grass").Add<ObjectFade>();

    // The nearer of the two enemies is 3 away, outside this range.
    EXPECT_EQ(seeker.FindNearestEnemy(2), nullptr);
    seeker.CheckDetectTarget(10);
    EXPECT_EQ(seeker.target.Get(), &near);

    // The seeker stands in the open, so grass hides the nearer unit both from the target it
    // already holds and from a new search. Standing in different grass does not help; only sharing
    // the same one reveals it.
    near.currentGrass = grass;
    seeker.CheckCancelTarget();
    EXPECT_FALSE(seeker.target);
    EXPECT_EQ(seeker.FindNearestEnemy(10), &far);
    seeker.currentGrass = otherGrass;
    EXPECT_EQ(seeker.FindNearestEnemy(10), &far);
    seeker.currentGrass = grass;
    EXPECT_EQ(seeker.FindNearestEnemy(10), &near);

    // Joining the seeker's team turns the nearer unit into an ally, and with the other one dead no
    // enemy is left, although its body is still there.
    near.teamId = seeker.teamId;
    EXPECT_EQ(seeker.FindNearestAlly(10), &near);
    far.SyncTakeDamage(1e5f, AttackType::Burn, nullptr);
    EXPECT_EQ(seeker.FindNearestEnemy(10), nullptr);
}

}  // namespace
