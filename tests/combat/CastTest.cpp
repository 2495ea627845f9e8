/*
 * Casts skills and boost items on one unit and checks when a cast is allowed, when it ends and
 * what it uses up. Add() hangs a skill under the unit and fills it from one shared row, AddSkill()
 * makes a plain skill with a chosen animation, and Hold() puts items into the unit's own list.
 * Cast() aims five units along x, between the row's min_range of 2 and range of 6.
 */
#include "combat/effects/EffectPool.h"
#include "combat/skills/UnitSkillManager.h"
#include "engine/runtime/Clock.h"
#include "support/Arena.h"

namespace {

// Plays one of the Samnite's clips and does nothing else.
class PlainSkill final : public ISkillActive {
public:
    void PlaySkill(engine::Vec3 position) override {
        ISkillActive::PlaySkill(position);
        unit->SetAnimation(type);
    }
    void CancelSkill() override {}
};

class Casting : public testing::Test {
protected:
    template <class T, class... Arguments>
    T& Add(Arguments... arguments) {
        T& skill = unit.object.AddChild("Skill").Add<T>(arguments...);
        skill.SetReference();
        skill.SetData(row, 0);
        return skill;
    }
    PlainSkill& AddSkill(int id, AnimationType type) {
        auto& skill = Add<PlainSkill>();
        skill.id = id;
        skill.type = type;
        return skill;
    }
    ISkillBoost& Hold(BoostItemType type, int count) {
        auto& item = Add<ISkillBoost>(type);
        // Enters the same object count times, so two held potions are two entries for one skill.
        held.insert(held.end(), count, item);
        return item;
    }
    bool Cast(ISkillActive& skill) { return unit.DoSkill(&skill, {5, 0, 0}, true); }

    const SkillItemData row{.stats = {{"cooldown", 10}, {"range", 6}, {"min_range", 2}, {"range_auto_detect", 6}}};
    Arena arena;
    DynamicUnit& unit = arena.Unit(arena.Spawn());
    std::vector<engine::Ref<ISkillBoost>>& held = unit.unitSkill->currentSkillsBoost;
};

TEST_F(Casting, TheCooldownReductionDoesNotCompound) {
    PlainSkill& skill = AddSkill(7, AnimationType::SKILL7);
    unit.coolDownSkill = 0.2f;
    for (int cast = 0; cast < 3; ++cast) {
        ASSERT_TRUE(Cast(skill));
        // A cooldown of 10 less a fifth is 8 in each round. A reduction applied to the previous
        // result would give 6.4 and then 5.12.
        EXPECT_NEAR(skill.TimeCooldownRemain(), 8, 0.01f);
        arena.Wait(7.9f);
        EXPECT_FALSE(Cast(skill));
        arena.Wait(0.2f);
    }
}

TEST_F(Casting, TheEndOfOneCastDoesNotEndTheNext) {
    PlainSkill& first = AddSkill(7, AnimationType::SKILL7);
    PlainSkill& second = AddSkill(5, AnimationType::SKILL5);
    int ends = 0;
    unit.OnEndSkill.Add(this, [&] { ++ends; });
    ASSERT_TRUE(Cast(first));
    EXPECT_NEAR(unit.Direction().x, 1, 1e-4f);
    EXPECT_FALSE(unit.CanMove() || unit.CanAttack() || Cast(second));

    // The condition itself casts, so the second skill starts in the first frame that allows it. If
    // the first one's end came late, it would then take the unit out of the Skill state.
    ASSERT_TRUE(arena.WaitUntil([&] { return Cast(second); }, 3));
    arena.Wait(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(unit.GetStateType(), StateType::Skill);
}

TEST_F(Casting, ACastWhoseAnimationNeverStartsStillEnds) {
    // No clip starts for this type, so its end cannot be what frees the unit. Something else must
    // do so within 10.1 seconds.
    ASSERT_TRUE(Cast(AddSkill(9, AnimationType::SKILL4)));
    arena.Wait(10.1f);
    EXPECT_TRUE(unit.CanMove() && unit.CanAttack());
}

TEST_F(Casting, InWaterOnlyAPotionCanBeUsedAlsoWithTwoHeld) {
    ISkillBoost& potion = Hold(BoostItemType::RestoreHealth, 2);
    ISkillBoost& trap = Hold(BoostItemType::Trap, 1);
    EXPECT_FALSE(unit.GetCanAddBoostSkill(BoostItemType::RestoreHealth));
    EXPECT_TRUE(unit.GetCanAddBoostSkill(BoostItemType::Shield));
    unit.HoldStatus(StatusType::OnWater);
    EXPECT_FALSE(Cast(potion)) << "at full health";

    // Hurt first, because a potion is refused at full health even on land.
    unit.SetHealth(10);
    EXPECT_FALSE(Cast(trap) || Cast(AddSkill(7, AnimationType::SKILL7)) || unit.DoAttack());
    EXPECT_TRUE(Cast(potion));
    EXPECT_EQ(unit.unitSkill->HealthSkillCount(), 1);
}

TEST_F(Casting, AShieldPackIsKeptWhileTheShieldIsFullOrItsHolderSilenced) {
    ISkillBoost& pack = Hold(BoostItemType::Shield, 1);
    unit.SetShield(unit.MaxHealth() * 0.2f);
    EXPECT_FALSE(Cast(pack));
    // With the shield empty, silence is the one reason left to refuse the pack.
    unit.SetShield(0);
    EffectPool::Play(EffectIdConstants::Silent, {nullptr, &unit, 1});
    EXPECT_FALSE(Cast(pack));
    arena.Wait(1.1f);
    EXPECT_TRUE(Cast(pack));
    EXPECT_TRUE(held.empty());
}

TEST_F(Casting, ADelayedCastWaitsForIdleTurnsFirstAndCanExpire) {
    PlainSkill& stale = AddSkill(5, AnimationType::SKILL5);
    PlainSkill& skill = AddSkill(7, AnimationType::SKILL7);
    unit.DoAttack();
    unit.AddDelaySkill(skill, {-5, 0, 0}, engine::GameTime() + 5);
    // Runs out while the attack still holds the unit, so it is not cast. The two aims are
    // opposite, which lets the direction tell which skill was played.
    unit.AddDelaySkill(stale, {5, 0, 0}, engine::GameTime() + 0.1f);
    ASSERT_TRUE(arena.WaitUntil([&] { return !skill.isReady; }, 2));
    EXPECT_NEAR(unit.Direction().x, -1, 0.01f);
    EXPECT_TRUE(stale.isReady);
}

}  // namespace
