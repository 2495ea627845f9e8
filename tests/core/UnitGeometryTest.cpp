/*
 * Checks where a unit has to stand to attack, where a skill lands and where effects attach to a
 * body. Both units start on the z axis, so most results come down to one coordinate that can be
 * worked out by hand.
 */
#include "combat/skills/ISkillActive.h"
#include "core/GamePlayUtility.h"
#include "support/Arena.h"

namespace {

using namespace GamePlayUtility;

struct PlainSkill : ISkillActive {
    void CancelSkill() override {}
};

// A hero at the origin, another 10 units ahead, and a skill of 2 to 6 units that a talent stretches to 5 to 9.
class UnitGeometry : public testing::Test {
protected:
    UnitGeometry() {
        skill.unit = hero;
        skill.skillMinRange = 2;
        skill.skillRange = 6;
        // Half of the range of 6 is 3, and it moves both limits: 2 + 3 = 5 and 6 + 3 = 9.
        hero.skillRangeOffsetPercent = 0.5f;
    }

    static constexpr float Tolerance = 0.01f;

    // Members are initialised in this order, so the arena has to come before the units it spawns.
    Arena arena;
    DynamicUnit& hero = arena.Unit(arena.Spawn());
    DynamicUnit& target = arena.Unit(arena.Spawn({.position = {0, 0, 10}}));
    PlainSkill& skill = engine::CreateObject("Skill").Add<PlainSkill>();
};

TEST_F(UnitGeometry, AUnitStandsJustInsideItsReach) {
    const float meleeReach = hero.distanceMeleeAttack + target.distanceMeleeAttack;
    // The unit stops 0.1 inside its reach, at 10 - (reach - 0.1). For the skill's reach of 9
    // below, that is 1.1.
    EXPECT_NEAR(GetPositionCanAttack(hero, &target, AttackType::Melee).z, 10.1f - meleeReach, Tolerance);
    EXPECT_NEAR(GetPositionCanAttack(hero, &target, AttackType::Range).z, 10.1f - hero.DetectRange(), Tolerance);
    EXPECT_NEAR(GetPositionCanSkill(skill, hero, &target).z, 1.1f, Tolerance);
    EXPECT_EQ(GetPositionCanAttack(hero, &target, AttackType::Skill), hero.Position());
    EXPECT_EQ(GetPositionCanAttack(hero, nullptr, AttackType::Melee), hero.Position());
}

TEST_F(UnitGeometry, ASkillAimsWithinItsRanges) {
    EXPECT_NEAR(GetSkillPosition(&skill, hero, &target).z, 9, Tolerance);
    target.Teleport({0, 0, -1});
    // At distance 1 the target is nearer than the minimum of 5, so the point is pushed out the
    // same way, behind the hero.
    EXPECT_NEAR(GetSkillPosition(&skill, hero, &target).z, -5, Tolerance);
    // Without a target, any point from 5 to 9 ahead will do, which is 7 give or take 2.
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(GetSkillPosition(&skill, hero, nullptr).z, 7, 2 + Tolerance);
    EXPECT_EQ(GetSkillPosition(nullptr, hero, &target), hero.Position());
}

TEST_F(UnitGeometry, EffectsFindTheirPointOfTheBody) {
    EXPECT_EQ(GetEffectPosition(target, EffectPositionType::Bot), target.Position());
    EXPECT_EQ(GetEffectPosition(target, EffectPositionType::None), engine::Vec3{});
    EXPECT_LT(GetEffectPosition(target, EffectPositionType::Wrist_L).x,
              GetEffectPosition(target, EffectPositionType::Wrist_R).x);
    EXPECT_LT(GetEffectPosition(target, EffectPositionType::Ankle_L).y,
              GetEffectPosition(target, EffectPositionType::Head).y);
}

}  // namespace
