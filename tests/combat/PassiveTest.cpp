/*
 * Plays short duels between a hero and a rival to check the passives a hero picks on level-up.
 * Pick unlocks a passive and passes the unlock over the network, then strikes are landed until an
 * effect shows, and the outcome is compared on both clients. Expected numbers are read from the
 * picked passive's own data, so a change of balance there does not break the tests. Every test
 * builds its own Duel, because unlocked passives and running effects stay with the units.
 */
#include "combat/Duel.h"
#include "combat/passives/OnHitPassives.h"
#include "combat/skills/UnitSkillManager.h"
#include "units/UnitNetwork.h"

namespace {

// As a level-up does.
const ISkill& Pick(Duel& duel, int id) {
    // Unlocking changes this copy of the hero, while the sync call tells the other client, so both
    // are needed. Deliver comes last, so that the news has arrived before a test compares the
    // clients.
    duel.Hero().UnlockAndInitSkill(id);
    duel.Hero().unitNetwork->SyncUnlockAndInitSkill(id);
    duel.Deliver();
    return *duel.Hero().FindSkill(id);
}

template <class Passive>
const ISkill& Pick(Duel& duel) {
    return Pick(duel, duel.Hero().unitSkill->object.Require<Passive>().id);
}

// Index 0 holds the value for the first pick, as the pick loop in the next test shows. It fits
// tests that pick a passive once.
float FirstValue(const ISkill& passive, const char* key) { return passive.skillItemData->GetValue(key, 0); }

// A new pick must set the bonus to its own share and not add to the one before. With shares of
// 0.1, 0.2 and 0.3, the third pick has to give 1.3 times the base, not 1.6.
TEST(Passives, ALaterPickReplacesTheEarlierOnesShare) {
    struct Case {
        int id;
        StatType stat;
        const char* key;
    };
    const Case cases[] = {
        {20, StatType::Health, "health_percent"},
        {21, StatType::Damage, "damage_percent"},
        {22, StatType::AttackSpeed, "attack_speed_percent"},
        {23, StatType::MoveSpeed, "move_speed_percent"},
        {24, StatType::CritRate, "crit_rate_percent"},
        {25, StatType::CritDamage, "crit_damage_percent"},
    };
    // One duel serves every row, so the passives pile up on the same hero. A passive that also
    // touched the stat of a later row would therefore spoil that row's ratio.
    Duel duel({.level = 5, .canCrit = true});
    for (const Case& each : cases) {
        for (int pick = 0; pick < 3; ++pick) {
            SCOPED_TRACE(testing::Message() << each.key << ", pick " << pick);
            const float share = Pick(duel, each.id).skillItemData->GetValue(each.key, pick);
            duel.ExpectEverywhere(
                duel.hero, [&](DynamicUnit& unit) { return unit.GetStat(each.stat) / unit.GetBaseStat(each.stat); },
                1 + share, 1e-4f);
        }
    }
    // Health was raised three times on the way, so current health has to grow together with the
    // maximum for the hero to be still full.
    duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, 1, 1e-4f);
}

TEST(Passives, OnHitEffectsShowOnBothClientsAndOnlyForAttacksAndSkills) {
    struct Case {
        int id;
        const char* effect;
        bool isOnHero = false;
    };
    const Case cases[] = {{26, "Vampire", true}, {27, "Bleed"},  {28, "SlowPassive"},
                          {29, "BurnPassive"},   {30, "Silent"}, {31, "Blind"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.effect);
        Duel duel;
        const UnitId target = each.isOnHero ? duel.hero : duel.rival;
        const auto shows = [&] {
            // One client is enough here, so that an effect which wrongly appears on a single
            // client still fails the two checks that expect none.
            return duel.HasEffect(target, each.effect, 0) || duel.HasEffect(target, each.effect, 1);
        };
        EXPECT_FALSE(duel.StrikeUntil(duel.hero, duel.rival, AttackType::Melee, shows)) << "before its first pick";

        Pick(duel, each.id);
        // The attack type that must not trigger goes first: an effect left over from the melee
        // strikes would satisfy the condition at once.
        EXPECT_FALSE(duel.StrikeUntil(duel.hero, duel.rival, AttackType::Burn, shows));
        EXPECT_TRUE(duel.StrikeUntil(duel.hero, duel.rival, AttackType::Melee, shows));
        // The condition above is met by one client, so each is asked again by itself.
        for (const int client : duel.Clients()) EXPECT_TRUE(duel.HasEffect(target, each.effect, client));
    }
}

TEST(Passives, RepeatedPicksListenOnce) {
    Duel duel;
    Pick<SlowAttack>(duel);
    // Counted after the first pick, so the test does not depend on how many listeners one pick
    // adds, just on the second adding none.
    const std::size_t listeners = duel.Hero().OnDealDamage.Count();
    Pick<SlowAttack>(duel);
    EXPECT_EQ(duel.Hero().OnDealDamage.Count(), listeners);
}

// Strikes until the rival has an effect, and gives the health that it has lost by the time that is over.
float LossOverTime(Duel& duel) {
    const auto isAfflicted = [&] {
        // A hit that brought no effect is healed away, so that just the final hit and the effect's
        // own damage are missing at the end.
        if (duel.EffectsOn(duel.rival).empty()) duel.SetHealth(duel.rival, 1);
        return !duel.EffectsOn(duel.rival).empty();
    };
    EXPECT_TRUE(duel.StrikeUntil(duel.hero, duel.rival, AttackType::Range, isAfflicted));
    // The wait has to outlast the effect, since damage still to come would be left out of the
    // result.
    duel.Wait(5);
    duel.ExpectEverywhere(duel.rival, &IUnit::Health, duel.Rival().Health());
    // The hit that brought the effect is taken off. With 1000 maximum health, 940 left and a light
    // hit of 10, the effect itself cost 50.
    return duel.Rival().MaxHealth() - duel.Rival().Health() - Duel::lightHit;
}

// Bleed and burn get a duel each, because LossOverTime stops at whichever effect comes first and
// could not tell them apart.
TEST(Passives, BleedGoesByTheVictimsHealthAndBurnByTheAttackersDamage) {
    Duel bleeding;
    const float bleedShare = FirstValue(Pick<BleedAttack>(bleeding), "bleed_percent");
    EXPECT_NEAR(LossOverTime(bleeding), bleeding.Rival().MaxHealth() * bleedShare, 0.1f);

    Duel burning;
    const float burnShare = FirstValue(Pick<BurnAttack>(burning), "burn_percent");
    EXPECT_NEAR(LossOverTime(burning), burning.Hero().Damage() * burnShare, 0.1f);
}

TEST(Passives, SlowAttackSlowsForAWhile) {
    Duel duel;
    const ISkill& passive = Pick<SlowAttack>(duel);
    const float speed = duel.Rival().MoveSpeed();
    ASSERT_TRUE(
        duel.StrikeUntil(duel.hero, duel.rival, AttackType::Skill, [&] { return duel.Rival().MoveSpeed() != speed; }));
    // The slow is a share of the speed before the hit: a speed of 5 with a share of 0.2 leaves 4.
    // After the slow time the old speed must be back in full.
    duel.ExpectEverywhere(duel.rival, &IUnit::MoveSpeed, speed * (1 - FirstValue(passive, "slow_percent")));
    duel.Wait(FirstValue(passive, "slow_time"));
    duel.ExpectEverywhere(duel.rival, &IUnit::MoveSpeed, speed);
}

TEST(Passives, VampireHealsByTheDamageStatForGood) {
    Duel duel;
    const float share = FirstValue(Pick<Vampire>(duel), "vampire_percent");
    // At half health there is room to heal; a full hero would have the gain cut off at the
    // maximum.
    duel.SetHealth(duel.hero, 0.5f);
    const float health = duel.Hero().Health();
    ASSERT_TRUE(
        duel.StrikeUntil(duel.hero, duel.rival, AttackType::Melee, [&] { return duel.Hero().Health() > health; }));
    duel.Wait(3);
    // The gain is a share of the Damage stat, whatever the strike itself took off: a stat of 100
    // and a share of 0.05 give 5. Checking after the wait shows that it is not taken back.
    duel.ExpectEverywhere(duel.hero, &IUnit::Health, health + duel.Hero().Damage() * share);
}

TEST(Passives, BlindSparesABotInMelee) {
    Duel duel;
    Pick<BlindAttack>(duel);
    const UnitId bot = duel.Spawn({.position = {5, 0, 0}, .isBot = true});
    const auto isBlind = [&] { return duel.HasEffect(bot, "Blind", 0); };
    EXPECT_FALSE(duel.StrikeUntil(duel.hero, bot, AttackType::Melee, isBlind));
    EXPECT_TRUE(duel.StrikeUntil(duel.hero, bot, AttackType::Range, isBlind));
}

}  // namespace
