/*
 * Equips a hero with one piece of equipment and checks in a two-client duel what it does to speed,
 * damage, health and effects. EquipmentDuel hands the piece over at construction, and the tests
 * compute expected values from its entry in EquipmentTable. A test strikes, moves or waits on the
 * duel, then compares the result on the clients. State builds up within a test, so the order of
 * strikes and waits is part of what is checked.
 */
#include "battle/CanvasMainBattle.h"
#include "combat/Duel.h"
#include "combat/boosts/EnvironmentSkillManager.h"
#include "combat/equipment/IEquipmentBullet.h"
#include "combat/growth/UnitLevel.h"
#include "combat/skills/UnitSkillManager.h"
#include "engine/physics/Collider.h"
#include "units/UnitLayers.h"

namespace {

using engine::Vec3;
using enum AttackType;
using enum EquipmentType;

constexpr Vec3 grassPlace{-10, 0, 0};

// The shoes need a place to leave, and as a trigger the grass does not block the hero. The canvas
// is there for the energy water, whose test raises onStartBattle on its instance.
void Furnish(engine::Object& map) {
    engine::Object& grass = map.AddChild("Grass", grassPlace);
    grass.tag = TagConstants::Grass;
    grass.layer = UnitLayers::area;
    grass.Add<engine::SphereCollider>().isTrigger = true;
    map.AddChild("Canvas").Add<CanvasMainBattle>();
}

class EquipmentDuel : public Duel {
public:
    explicit EquipmentDuel(EquipmentType type, UnitType heroType = UnitType::Samnite)
        : Duel({.type = heroType, .equipment = {type}}, UnitType::Samnite, {.clients = 2, .furnish = Furnish}),
          type(type) {}

    float Value(const char* key) const { return EquipmentTable::Get().FindEquipment(type)->GetValue(key, 0); }
    // The share is a fraction of the base speed: 0.2 expects 1.2 times the base, and 0 expects
    // that the bonus is gone.
    void ExpectSpeedBonus(float share) {
        ExpectEverywhere(hero, &IUnit::MoveSpeed, Hero().BaseMoveSpeed() * (1 + share));
    }

private:
    EquipmentType type;
};

TEST(Equipment, ShoesSpeedUpOnLeavingGrassOnceForEachCooldown) {
    EquipmentDuel duel(FastShoes);
    // Into the grass and out again. Each place is delivered before the next is set, so that the
    // entry is noticed before the exit.
    const auto crossGrass = [&] {
        for (const Vec3& place : {grassPlace, Vec3{}}) {
            duel.Place(duel.hero, place);
            duel.Deliver();
        }
    };
    crossGrass();
    duel.ExpectSpeedBonus(duel.Value("move_speed_percent"));
    // The bonus has run out by now but the cooldown has not, so the second crossing must give
    // nothing.
    duel.Wait(duel.Value("duration"));
    crossGrass();
    duel.ExpectSpeedBonus(0);
    duel.Wait(duel.Value("cooldown"));
    crossGrass();
    duel.ExpectSpeedBonus(duel.Value("move_speed_percent"));
}

TEST(Equipment, TheExtinguisherLessensBurnsButNotTheZonesAndNothingOnceItEnds) {
    EquipmentDuel duel(FireExtinguisher);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100, Burn), 100 * (1 - duel.Value("reduce_damage_percent")), 0.01f);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100, BurnZone), 100, 0.01f);
    duel.ExpectEverywhere(duel.hero, &IUnit::Health, duel.Hero().Health());

    // The client is selected first because Instance() answers for the selected one. Disposing of
    // the bullet ends the extinguisher early, after which a burn costs the full 100.
    duel.Client(0);
    EquipmentPool::Instance()->object.GetInChildren<IEquipmentBullet>()->Dispose();
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100, Burn), 100, 0.01f);
}

TEST(Equipment, TheCoatHealsOnlyBelowItsShareOfTheBaseHealth) {
    EquipmentDuel duel(VampireCoat);
    const float threshold = duel.Hero().BaseHealth() * duel.Value("health_percent_condition");
    const float heal = 100 * duel.Value("percent_of_damage");
    duel.OnEveryClient(duel.hero, [&](DynamicUnit& unit) {
        // With the maximum at twice the base, a threshold taken from the maximum would lie twice
        // as high and show in the result.
        unit.SetMaxHealth(unit.BaseHealth() * 2);
        unit.SetHealth(threshold - 1.5f * heal);
    });
    // Counted from the threshold in units of one heal, the hero starts at -1.5, and two hits bring
    // him to -0.5 and 0.5. He is above it by then, so the third adds nothing.
    for (int hits = 0; hits < 3; ++hits) duel.Strike(duel.hero, duel.rival, 100);
    duel.ExpectEverywhere(duel.hero, &IUnit::Health, threshold + 0.5f * heal);
}

TEST(Equipment, SpinachGrowsWithKillsUpToItsLimit) {
    EquipmentDuel duel(Spinach);
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.unitLevel->expOnAKill = 0; });
    // One kill past the limit: with a stack of 10 the loop makes 11, and the factor must still be
    // that of 10.
    for (int kills = 0; kills <= static_cast<int>(duel.Value("stack")); ++kills) duel.KillBot();
    duel.Wait(1);
    const float factor = 1 + duel.Value("stack") * duel.Value("damage_percent");
    duel.ExpectEverywhere(duel.hero, &IUnit::Damage, duel.Hero().BaseDamage() * factor);
    duel.ExpectEverywhere(duel.hero, &IUnit::MaxHealth, duel.Hero().BaseHealth() * factor);
}

TEST(Equipment, HeadphonesHealAfterAWaitThatAHitOrAMoveRestarts) {
    EquipmentDuel duel(Headphone);
    const float wait = duel.Value("time_stand");
    // The hero has already stood long enough before the hit, and that must not count. The move
    // then comes half a second before the new wait is over and starts it afresh.
    duel.Wait(wait);
    duel.Strike(duel.rival, duel.hero, duel.Hero().MaxHealth() / 2, Burn);
    duel.Wait(wait - 0.5f);
    duel.Hero().DoMove({0, 0, -1});
    duel.Wait(wait);
    duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, 0.5f, 1e-4f);

    ASSERT_TRUE(duel.WaitUntil([&] { return duel.Hero().HealthPercent() > 0.501f; }));
    duel.Wait(4.1f);
    duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, 0.5f + 4 * duel.Value("health_percent"), 0.005f);
}

TEST(Equipment, AdrenalineDrinksOnePotionForEachHitThatLeavesLittleHealth) {
    EquipmentDuel duel(AndrenalineShot);
    auto& held = duel.Hero().unitSkill->currentSkillsBoost;
    const ISkillBoost* potion = held.emplace_back(EnvironmentSkillManager::Instance()->FindBoostSkill(0));
    held.push_back(held.back());
    // Just under the limit. The strikes in the loop are sized to leave this share: with a maximum
    // of 1000, health of 900 and a low of 0.25, one deals 650.
    const float low = duel.Value("health_percent") - 0.05f;

    duel.Strike(duel.rival, duel.hero, 10);
    EXPECT_EQ(held.size(), 2u);
    for (const std::size_t left : {1u, 0u}) {
        duel.Strike(duel.rival, duel.hero, duel.Hero().Health() - low * duel.Hero().MaxHealth());
        duel.Wait(1);
        EXPECT_EQ(held.size(), left);
        duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, low + potion->Value("health_percent"));
    }
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 500), 500, 0.01f);
}

TEST(Equipment, EnergyWaterLastsItsTimeFromTheStartOfTheMatch) {
    EquipmentDuel duel(EnergyWater);
    duel.ExpectSpeedBonus(duel.Value("move_speed_percent"));
    duel.Wait(duel.Value("duration") / 2);
    // The bonus runs before the match too, and this signal starts its time again. With a duration
    // of 10, the next check falls 14 seconds into the duel but 9 after the signal, and the last
    // one 11 after it.
    duel.OnEveryClient(duel.hero, [](DynamicUnit&) { CanvasMainBattle::Instance()->onStartBattle.Raise(); });

    duel.Wait(duel.Value("duration") - 1);
    duel.ExpectSpeedBonus(duel.Value("move_speed_percent"));
    duel.ExpectEverywhere(duel.hero, &DynamicUnit::coolDownItemSpeed, 1 + duel.Value("pickup_speed_percent"));
    duel.Wait(2);
    duel.ExpectSpeedBonus(0);
    duel.ExpectEverywhere(duel.hero, &DynamicUnit::coolDownItemSpeed, 1);
}

TEST(Equipment, GauzeGivesBackAShareOfEachHitOnce) {
    EquipmentDuel duel(Gauze);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 200), 200 * (1 - duel.Value("percent_of_damage")), 0.01f);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 200, BurnZone), 200, 0.01f);
    duel.ExpectEverywhere(duel.hero, &IUnit::Health, duel.Hero().Health());
}

TEST(Equipment, GlovesKnockAwayThoseHurtNearbyDuringTheLastSkillOnly) {
    EquipmentDuel duel(BoxingGloves, UnitType::Bloodaxe);
    const UnitId distant = duel.Spawn({.position = {0, 0, -duel.Value("radius") - 2}, .isBot = true});
    const auto isKnockedByAHit = [&](UnitId victim) {
        duel.Strike(duel.hero, victim, 10);
        return duel.HasEffect(victim, "Knockout", 0) && duel.HasEffect(victim, "Knockout", 1);
    };
    EXPECT_FALSE(isKnockedByAHit(duel.rival));

    ISkillActive* ultimate = duel.Hero().GetSkillActive(2);
    ASSERT_NE(ultimate, nullptr);
    duel.OnEveryClient(duel.hero, [&](DynamicUnit& unit) { unit.UnlockAndInitSkill(ultimate->id); });
    ASSERT_TRUE(duel.Hero().DoSkill(ultimate, {0, 0, 3}, true));
    EXPECT_FALSE(isKnockedByAHit(distant));
    EXPECT_TRUE(isKnockedByAHit(duel.rival));

    duel.Wait(4);
    EXPECT_GE(duel.Rival().Position().z, 3 + duel.Value("distance") - 0.1f);
    // Back in reach, so that distance cannot explain why he is no longer knocked away.
    duel.Place(duel.rival, {0, 0, 3});
    EXPECT_FALSE(isKnockedByAHit(duel.rival));
}

TEST(Equipment, GlovesStopWhenTheLastSkillIsBrokenOff) {
    EquipmentDuel duel(BoxingGloves);
    ISkillActive* ultimate = duel.Hero().GetSkillActive(2);
    duel.OnEveryClient(duel.hero, [&](DynamicUnit& unit) { unit.UnlockAndInitSkill(ultimate->id); });
    ASSERT_TRUE(duel.Hero().DoSkill(ultimate, {0, 0, -3}, true));
    duel.Deliver();
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.CancelAttack(); });
    duel.Wait(2);

    duel.Place(duel.rival, {0, 0, 2});
    duel.Strike(duel.hero, duel.rival, 10);
    // Asked client by client, since a knock on only one of them is already a failure.
    for (const int client : duel.Clients()) EXPECT_FALSE(duel.HasEffect(duel.rival, "Knockout", client));
}

}  // namespace
