/*
 * Plays effects on one unit and reads back its statuses, stats and health. Play() passes just a
 * duration, Change() adds a stat change, and effects that need more get their own data type; a
 * null result means that the effect was refused. Time moves with arena.Wait(), so a check with no
 * Wait before it sees what the effect did at once.
 */
#include "combat/effects/EffectPool.h"
#include "combat/effects/StatusEffects.h"
#include "support/Arena.h"

namespace id = EffectIdConstants;

namespace {

class Effects : public testing::Test {
protected:
    IEffect* Play(const std::string& name, float duration) {
        return EffectPool::Play(name, {nullptr, &unit, duration});
    }
    IEffect* Change(const char* name, float duration, StatChange change) {
        return EffectPool::Play(name, StatEffectData(nullptr, unit, duration, change));
    }
    // Asks for both the status and the animation flag, as one could be set or cleared without the
    // other.
    bool IsStunned() const { return unit.IsStatus(StatusType::Stun) && unit.GetBool(AnimationConstants::Stun); }

    Arena arena;
    UnitId unitId = arena.Spawn({.type = UnitType::Chaser});
    DynamicUnit& unit = arena.Unit(unitId);
};

TEST_F(Effects, AShorterStunIsRefusedWithoutEndingTheLongerAndGoesBackToItsPool) {
    const IEffect* first = Play(id::Stun, 3);
    EXPECT_EQ(Play(id::Stun, 1), nullptr);
    EXPECT_TRUE(IsStunned());
    arena.Wait(1.1f);
    const std::size_t objects = engine::GetScene().ObjectCount();
    // The first stun has 1.9 seconds left, so one of 2 is longer and takes over. It reuses the
    // object that the refused stun gave back, which keeps the object count unchanged.
    EXPECT_NE(Play(id::Stun, 2), nullptr);
    EXPECT_EQ(engine::GetScene().ObjectCount(), objects);
    // Asked before the next Play(), which may take this object from the pool and make it live
    // again.
    EXPECT_FALSE(first->IsLive());
    EXPECT_NE(Play(id::Stun, 2), nullptr) << "an equal one replaces it";

    arena.Wait(1.9f);
    // Three seconds from the start, when the first stun would have run out.
    EXPECT_TRUE(IsStunned());
    EXPECT_FALSE(unit.CanMove() || unit.CanAttack() || unit.CanSkill());
    arena.Wait(0.2f);
    EXPECT_TRUE(unit.CanMove() && unit.CanAttack());
}

TEST_F(Effects, AStatusStaysWhileAnyCauseLasts) {
    // The same effect under a second name, so that it runs beside the first instead of replacing
    // it.
    engine::GetResources().AddTemplate(id::Effect("OtherStun"), [](engine::Object& root) { root.Add<StunEffect>(); });
    Play(id::Stun, 1);
    Play("OtherStun", 2);
    arena.Wait(1.5f);
    EXPECT_TRUE(IsStunned());
    arena.Wait(1);
    EXPECT_FALSE(unit.IsStatus(StatusType::Stun));

    unit.HoldStatus(StatusType::OnWater);
    Play(id::AntiEffectTalent, 0.5f);
    arena.Wait(1);
    // The ward has come and gone without taking away a status that it did not set.
    EXPECT_TRUE(unit.IsStatus(StatusType::OnWater));
}

TEST_F(Effects, AWardRefusesDebuffsAndTheDeadRefuseAll) {
    Play(id::AntiEffectTalent, 5);
    EXPECT_EQ(Play(id::Stun, 1), nullptr);
    EXPECT_EQ(Change(id::Slow, 1, {.statValue = 1, .isIncrease = false}), nullptr);
    EXPECT_EQ(EffectPool::Play(id::Burn, BurnEffectData(nullptr, unit, 1, 10)), nullptr);
    EXPECT_NE(Change(id::SpeedUp, 1, {.statValue = 1}), nullptr);
    unit.SyncTakeDamage(1e5f, AttackType::Burn, nullptr);
    EXPECT_EQ(Change(id::SpeedUp, 1, {.statValue = 1}), nullptr);
    // No time was waited, so it is death, not the end of its one second, that undid the speed-up.
    EXPECT_FLOAT_EQ(unit.MoveSpeed(), unit.BaseMoveSpeed());
}

TEST_F(Effects, ABurnDealsItsTotalAndNoMore) {
    unit.SetArmor(0);
    for (const float duration : {2.0f, 1.1f, 0.1f}) {
        const float before = unit.Health();
        EffectPool::Play(id::Burn, BurnEffectData(nullptr, unit, duration, 100));
        // Waits a second past the end, so that a tick too many would show.
        arena.Wait(duration + 1);
        EXPECT_NEAR(before - unit.Health(), 100, 0.01f) << duration;
    }
    EffectPool::Play(id::Burn, BurnEffectData(nullptr, unit, 1, 1e6f));
    EXPECT_TRUE(unit.isDead && unit.effects.empty()) << "killed by the first tick";
}

TEST_F(Effects, StatChangesAreClampedReplacedAndUndone) {
    Change(id::Damage, 1, {.statValue = 10});
    Change(id::Damage, 1, {.statValue = 30});
    Change(id::DamageTalent, 0.5f, {.statValue = 5, .canRestoreValueChange = false});
    Change(id::Slow, 1, {.statValue = 99, .isIncrease = false});
    EffectPool::Play(id::PickUpSpeed, PickUpBoostItemData(0.5f, nullptr, unit, 1));
    // The 30 replaces the 10 played under the same name, while the 5 under another name adds to
    // it.
    EXPECT_FLOAT_EQ(unit.Damage(), unit.BaseDamage() + 35);
    EXPECT_EQ(unit.MoveSpeed(), 0);
    EXPECT_FLOAT_EQ(unit.coolDownItemSpeed, 1.5f);
    arena.Wait(1.1f);
    // The 5 stays because canRestoreValueChange is off. The slow asked for 99 but speed stopped at
    // 0, so the undoing must give back what was really taken.
    EXPECT_FLOAT_EQ(unit.Damage(), unit.BaseDamage() + 5);
    EXPECT_FLOAT_EQ(unit.MoveSpeed(), unit.BaseMoveSpeed());
    EXPECT_FLOAT_EQ(unit.coolDownItemSpeed, 1);

    // The short heal is not refused for the longer sign that is showing.
    Change(id::Health, 3, {.statValue = 100, .canRestoreValueChange = false, .canChangeBaseStat = true});
    Change(id::Health, 0.5f, {.statValue = 500, .canRestoreValueChange = false});
    // The 500 stop at the limit, which after the first change lies 100 above BaseHealth().
    EXPECT_FLOAT_EQ(unit.Health(), unit.BaseHealth() + 100);
}

TEST_F(Effects, AKnockoutPushesAwayAtMoveSpeedAndBreaksOffTheAttack) {
    DynamicUnit& attacker = arena.Unit(arena.Spawn({.position = {0, 0, 1.5f}, .isBot = true}));
    unit.DoAttack();
    EffectPool::Play(id::Knockout, KnockoutEffectData(3, &attacker, unit, 1));
    arena.Wait(3 / unit.MoveSpeed() + 0.05f);
    // The attacker stands at z = 1.5, so away from it is towards negative z.
    EXPECT_NEAR(unit.Position().z, -3, 0.01f);
    EXPECT_FALSE(unit.CanMove());
    arena.Wait(0.6f);
    EXPECT_TRUE(unit.CanMove());
    EXPECT_EQ(attacker.Health(), attacker.MaxHealth());
}

// As after a stun, coming free breaks off what the unit was doing.
TEST_F(Effects, ABoundUnitFightsOnAndComingFreeStandsItUp) {
    const DynamicUnit& victim = arena.Unit(arena.Spawn({.position = {0, 0, 1.5f}, .isBot = true}));
    Play(id::Binding, 0.3f);
    arena.Wait(0.24f);
    EXPECT_TRUE(unit.CanRotate() && !unit.CanMove());
    // Begun about 0.06 seconds before the binding ends, so that the release falls inside the
    // attack.
    ASSERT_TRUE(unit.DoAttack());
    EXPECT_EQ(unit.GetStateType(), StateType::Attack);
    arena.Wait(0.1f);
    EXPECT_EQ(unit.GetStateType(), StateType::Idle);
    arena.Wait(1);
    EXPECT_EQ(victim.Health(), victim.MaxHealth());
    EXPECT_TRUE(unit.CanMove() && unit.CanAttack());
}

TEST_F(Effects, InvisibilityHidesAChaserWhileItLasts) {
    Play(id::InvisibleEffect, 1);
    EXPECT_TRUE(unit.IsInvisible());
    arena.Wait(1.1f);
    EXPECT_FALSE(unit.IsInvisible());
}

TEST_F(Effects, EveryTemplateBuilds) {
    // The paths come from the resources, not from a list kept here, so a newly added template is
    // checked too.
    for (const std::string& path : engine::GetResources().TemplatePaths(id::Effect(""))) {
        EXPECT_NE(engine::BuildInactive(path)->Get<IEffect>(), nullptr) << path;
    }
}

}  // namespace
