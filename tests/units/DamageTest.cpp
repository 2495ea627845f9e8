/*
 * Checks how a hit turns into lost health, first for one pair of units and then across a network.
 * The Damage tests send hits through TakeDamage or SyncTakeDamage in an Arena and then look at
 * health, shield, events or the body left behind. TakeDamage is given its critical flag outright,
 * which makes the formula repeatable, while SyncTakeDamage serves where attack type, match state
 * or other clients matter. The ZoneBurn tests send no hit themselves: they set a zone, let time
 * pass and measure the loss.
 */
#include "battle/BattleEventManager.h"
#include "battle/BattleManager.h"
#include "combat/effects/EffectPool.h"
#include "support/Arena.h"
#include "units/UIHealthBar.h"

namespace {

// Marks an event that did not fire. A new case must therefore not expect a dealt or sent damage of
// exactly -1.
constexpr float none = -1;

// The hook's bonus is applied first, then the critical factor, then armour: 10 with a bonus of 5
// and armour 3 costs 12, and the same 10 as a critical hit costs 10 * 2 - 3 = 17, without the
// bonus. A bonus that brings the value to zero ends the hit even if it is critical. A negative
// damage is a heal, which armour enlarges and the shield leaves alone.
struct FormulaCase {
    const char* name;
    float damage;
    bool isCrit;
    float dealBonus;
    float armor;
    float shield;
    // What comes of it, from a health of 500.
    float health;
    // The shield pays before the health does: 5 against a hit of 8 is used up and lets 3 through,
    // while 10 keeps 2.
    float shieldLeft;
    // What OnDealDamage reports: the value after hook and critical factor but before armour and
    // shield, so 10 against armour 50 is still told as 10.
    float dealt;
};

TEST(Damage, FollowsTheFormula) {
    const FormulaCase cases[] = {
        {"armour leaves one point", 10, false, 0, 50, 0, 499, 0, 10},
        {"a hook adds", 10, false, 5, 3, 0, 488, 0, 15},
        {"a critical hit replaces the hook's value", 10, true, 5, 3, 0, 483, 0, 20},
        {"a hook cancels", 10, true, -10, 3, 0, 500, 0, none},
        {"the shield takes part", 8, false, 0, 0, 5, 497, 0, 8},
        {"the shield takes all", 8, false, 0, 0, 10, 500, 2, none},
        {"armour adds to a heal", -10, false, 0, 4, 5, 514, 5, -10},
        {"a heal stops at the maximum", -900, false, 0, 0, 0, 600, 0, -900},
    };
    Arena arena;
    DynamicUnit& attacker = arena.Unit(arena.Spawn());
    DynamicUnit& victim = arena.Unit(arena.Spawn({.position = {5, 0, 0}, .isBot = true}));
    attacker.SetCritDamage(2);
    // Leaves room above the starting 500, so a heal of 14 shows in full as 514 and one of 900
    // shows the cap.
    victim.SetMaxHealth(600);
    for (const FormulaCase& each : cases) {
        SCOPED_TRACE(each.name);
        victim.SetHealth(500);
        victim.SetArmor(each.armor);
        victim.SetShield(each.shield);
        float dealt = none;
        float taken = none;
        // The address of the case is the key for all three handlers. They refer to locals of this
        // round and must be removed by that key before it ends; one left behind would also add its
        // bonus to the next case.
        attacker.OnCalculateDealDamage.Add(&each, [&](float& value, const Hit&) { value += each.dealBonus; });
        attacker.OnDealDamage.Add(&each, [&](const Hit& hit) { dealt = hit.damage; });
        victim.OnTakeDamage.Add(&each, [&](const Hit& hit) { taken = hit.damage; });

        victim.TakeDamage({.damage = each.damage, .attacker = &attacker, .victim = &victim}, each.isCrit);

        EXPECT_FLOAT_EQ(victim.Health(), each.health);
        EXPECT_FLOAT_EQ(victim.Shield(), each.shieldLeft);
        EXPECT_EQ(dealt, each.dealt);
        // The victim hears of the damage as it was sent, before hook and critical factor: where a
        // hook adds 5, taken is 10 and dealt is 15. When nothing gets past the hook or the shield,
        // both events stay silent.
        EXPECT_EQ(taken, each.dealt == none ? none : each.damage);
        attacker.OnCalculateDealDamage.RemoveAll(&each);
        attacker.OnDealDamage.RemoveAll(&each);
        victim.OnTakeDamage.RemoveAll(&each);
    }
}

TEST(Damage, BurnsAreNeverCriticalAndNothingCountsOutsideAMatch) {
    Arena arena;
    DynamicUnit& attacker = arena.Unit(arena.Spawn());
    DynamicUnit& victim = arena.Unit(arena.Spawn({.position = {5, 0, 0}, .isBot = true}));
    // At a rate of 1 chance plays no part, so a burn that costs 10 and not 20 shows that its type
    // rules out a critical hit.
    attacker.SetCritRate(1);
    attacker.SetCritDamage(2);
    // Without armour the loss equals the damage, so it can be compared exactly.
    victim.SetArmor(0);
    const auto loss = [&](AttackType type) {
        const float before = victim.Health();
        victim.SyncTakeDamage(10, type, &attacker);
        return before - victim.Health();
    };
    EXPECT_EQ(loss(AttackType::Skill), 20);
    EXPECT_EQ(loss(AttackType::Burn), 10);
    EXPECT_EQ(loss(AttackType::OverTime), 10);
    BattleManager::Instance()->isPlaying = false;
    EXPECT_EQ(loss(AttackType::Skill), 0);
}

TEST(Damage, LifeStealHealsFromBasicAttacksOnEveryClient) {
    Arena arena({.clients = 2});
    const UnitId thief = arena.Spawn();
    const UnitId victim = arena.Spawn({.position = {5, 0, 0}, .owner = 1});
    // Both copies start low enough for the heal to show. The melee hit gives back 0.2 * 50 = 10,
    // hence 110; if the skill counted too, it would be 120.
    arena.OnEveryClient(thief, [](DynamicUnit& unit) {
        unit.SetLifeStealRate(0.2f);
        unit.SetHealth(100);
    });
    for (const AttackType type : {AttackType::Melee, AttackType::Skill}) {
        arena.Unit(victim, 0).SyncTakeDamage(50, type, &arena.Unit(thief, 0));
    }
    arena.Wait(0.1f);
    arena.OnEveryClient(thief, [](DynamicUnit& unit) { EXPECT_FLOAT_EQ(unit.Health(), 110); });
}

TEST(Damage, TwoClientsAgreeThroughHitsHealsBurnsAndDeath) {
    Arena arena({.clients = 2, .conditions = {.latency = 0.06f}});
    const UnitId killer = arena.Spawn({.type = UnitType::Chaser, .canCrit = true});
    const UnitId victim = arena.Spawn({.position = {5, 0, 0}, .owner = 1, .level = 6});
    // Waits well beyond the latency of 0.06 s, so that a message and its answer can both arrive,
    // then compares the copies with each other instead of with fixed numbers. Criticals and armour
    // may thus vary the amounts without upsetting the test.
    const auto expectAgreement = [&] {
        arena.Wait(0.4f);
        EXPECT_FLOAT_EQ(arena.Unit(victim, 0).Health(), arena.Unit(victim, 1).Health());
        EXPECT_FLOAT_EQ(arena.Unit(victim, 0).Shield(), arena.Unit(victim, 1).Shield());
    };
    const auto hit = [&](float damage) {
        arena.Unit(victim, 0).SyncTakeDamage(damage, AttackType::Melee, &arena.Unit(killer, 0));
    };

    // A heal in answer to a hit at full health is lost on whichever client takes the two in the wrong order.
    DynamicUnit& seen = arena.Unit(victim, 0);
    // Only the copy on client 0 answers, though client 1 owns the victim. The check for 100 keeps
    // the heal from answering itself and the later hits of 45 from causing more heals.
    seen.OnTakeDamage.Add(&seen, [&](const Hit& taken) {
        if (taken.damage == 100) seen.SyncTakeDamage(-30, AttackType::Healing, nullptr);
    });
    hit(100);
    expectAgreement();

    arena.OnEveryClient(victim, [](DynamicUnit& unit) { unit.SetShield(120); });
    // Armour and criticals aside, the third 45 exceeds what is left of a shield of 120, so one hit
    // is split between shield and health.
    for (int i = 0; i < 4; ++i) hit(45);
    arena.OnEveryClient(victim, [&](DynamicUnit& unit) {
        // Client 0 plays the burn with 80 and client 1 with 0. The two healths can agree
        // afterwards only if the loss reaches client 1 through the network.
        EffectPool::Play(EffectIdConstants::Burn, BurnEffectData(nullptr, unit, 1, &unit == &seen ? 80 : 0));
        // Five seconds outlast the rest of the test, so a stun that is gone at the end was removed
        // by the death and did not just run out.
        EffectPool::Play(EffectIdConstants::Stun, {nullptr, &unit, 5});
    });
    arena.Wait(1);
    expectAgreement();
    EXPECT_LT(seen.Health(), seen.MaxHealth() - 100);

    // Counts over both clients: each has its own event manager and should report the death once,
    // though two deadly hits are sent.
    int deaths = 0;
    arena.OnEveryClient(
        victim, [&](DynamicUnit&) { BattleEventManager::Instance().OnUnitDead.Add(&deaths, [&] { ++deaths; }); });
    hit(5000);
    hit(5000);
    EXPECT_FALSE(seen.isDead) << "only the owner decides a death";
    expectAgreement();
    EXPECT_EQ(deaths, 2);
    arena.OnEveryClient(killer, [](DynamicUnit& unit) { EXPECT_EQ(unit.killCount, 1); });
    arena.OnEveryClient(victim, [](DynamicUnit& unit) {
        EXPECT_EQ(unit.GetStateType(), StateType::Die);
        EXPECT_FALSE(unit.IsValidAttack() || unit.IsStatus(StatusType::Stun) || unit.CanMove() || unit.CanAttack());
        EXPECT_TRUE(unit.effects.empty());
        // Asking for the bar after death must not bring it back.
        unit.SetActiveHealthBar(true);
        EXPECT_FALSE(unit.uiHealthBar->object.IsActive());
    });
}

TEST(Damage, ABotsBodySinksAndAHerosStays) {
    Arena arena;
    DynamicUnit& hero = arena.Unit(arena.Spawn());
    DynamicUnit& bot = arena.Unit(arena.Spawn({.position = {2, 0, 0}, .isBot = true}));
    hero.SyncTakeDamage(1e5f, AttackType::BurnZone, nullptr);
    bot.SyncTakeDamage(1e5f, AttackType::BurnZone, nullptr);
    // The body is already below the ground here but still active; one second later, at 5.5 s, the
    // bot's is switched off while the hero's has not moved.
    arena.Wait(4.5f);
    EXPECT_LT(bot.Position().y, -0.5f);
    EXPECT_TRUE(bot.object.IsActive());
    arena.Wait(1);
    EXPECT_FALSE(bot.object.IsActive());
    EXPECT_TRUE(hero.object.IsActive());
    EXPECT_EQ(hero.Position().y, 0);
}

TEST(ZoneBurn, TakesItsShareEachSecondAtAnyFrameRateAlsoInWater) {
    // The rates include steps that do not divide a second evenly, such as 1/7 s, where a burn
    // counted in whole frames would drift.
    for (const int frameRate : {7, 15, 40, 50, 144}) {
        SCOPED_TRACE(frameRate);
        Arena arena;
        DynamicUnit& unit = arena.Unit(arena.Spawn({.position = {10, 0, 0}}));
        unit.SetArmor(0);
        unit.HoldStatus(StatusType::OnWater);
        arena.SetZone({{}, 10});
        arena.Wait(0.3f);
        ASSERT_FALSE(unit.isInZone) << "the edge is outside";

        const float before = unit.Health();
        // Eight seconds at any rate: 56 frames of 1/7 s or 1152 of 1/144 s. The expected loss is
        // the same for all, to within one point of health.
        arena[0].StepFrames(8 * frameRate, 1.0f / static_cast<float>(frameRate));
        const float perSecond = unit.MaxHealth() * Zone::Instance()->BurnPercent();
        EXPECT_NEAR(before - unit.Health(), 8 * perSecond, 1);

        // Back at the centre of the zone, the burn has to end by itself.
        unit.Teleport({});
        arena.Wait(0.3f);
        EXPECT_TRUE(unit.effects.empty());
    }
}

TEST(ZoneBurn, IsDealtOnceAndGoesOnWhenTheOwnerLeaves) {
    Arena arena({.clients = 2});
    const UnitId id = arena.Spawn({.position = {10, 0, 0}, .owner = 1});
    arena.OnEveryClient(id, [](DynamicUnit& unit) { unit.SetArmor(0); });
    arena.SetZone({{}, 5});
    DynamicUnit& copy = arena.Unit(id, 0);
    // The first wait lets the burn set in, or go on after the owner has left, before the measuring
    // starts. The result is a share of the maximum health.
    const auto lossInTwoSeconds = [&] {
        arena.Wait(0.6f);
        const float before = copy.Health();
        arena.Wait(2);
        return (before - copy.Health()) / copy.MaxHealth();
    };
    // That is 0.09 a second. If both clients dealt the burn, the share would be 0.36.
    EXPECT_NEAR(lossInTwoSeconds(), 0.18f, 0.001f);
    arena.Client(1).Disconnect();
    EXPECT_NEAR(lossInTwoSeconds(), 0.18f, 0.001f);
}

}  // namespace
