/*
 * Checks one talent at a time by letting a hero who has it fight a rival or kill bots. HeroWith
 * searches the unit tables for an owner of the talent, TalentDuel starts a duel with that hero,
 * and Value reads the numbers to expect from the unlocked talent. Talents that may fail to trigger
 * are driven by repeated strikes until their result shows, while steady ones are measured by the
 * damage that Strike returns. Results are mostly compared on every client, since a talent has to
 * come out the same on each.
 */
#include "combat/Duel.h"
#include "combat/boosts/EnvironmentSkillManager.h"
#include "combat/effects/EffectPool.h"
#include "combat/growth/UnitLevel.h"
#include "combat/skills/UnitSkillManager.h"
#include "units/heroes/Sagittarius.h"

namespace {

using enum AttackType;

// The first hero whose table has a talent of that class, with only that one unlocked.
UnitSetup HeroWith(const std::string& talent) {
    // This app lives just for the table lookup. HeroWith runs as an argument of Duel's
    // constructor, so it is gone before the duel is set up.
    const TestApp app;
    for (int index = 0; index < HeroCount; ++index) {
        const auto type = static_cast<UnitType>(index);
        const SkillItemData* row =
            FindBy(UnitTable::Get(type).unitData.talentsData.skills, &SkillItemData::component, talent);
        // When several heroes have the talent, the lowest index wins, so a test that needs a
        // certain hero depends on the order of the heroes.
        if (row) return {.type = type, .level = 14, .talents = {row->id}};
    }
    // A misspelt talent name stops the test here and does not turn into a duel without a talent.
    throw std::invalid_argument("no hero has " + talent);
}

class TalentDuel : public Duel {
public:
    explicit TalentDuel(const std::string& talent, UnitType rivalType = UnitType::Samnite)
        : Duel(HeroWith(talent), rivalType) {
        // The passives that the exp of kills would bring must not blur the talent's numbers.
        OnEveryClient(hero, [](DynamicUnit& unit) { unit.unitLevel->expOnAKill = 0; });
    }

    // Asking for the base type is enough because HeroWith unlocks a single talent; with two, the
    // call would not say which of them the number comes from.
    float Value(const char* key) { return Hero().unitTalent->GetSkillUnlocked<ISkill>()->Value(key); }
    // What a stat has over its base, as a share of that.
    void ExpectBonus(StatType stat, float share) {
        // A stat of 120 over a base of 100 counts as 0.2, the same form in which the talents state
        // their shares.
        ExpectEverywhere(
            hero, [=](DynamicUnit& unit) { return unit.GetStat(stat) / unit.GetBaseStat(stat) - 1; }, share, 1e-4f);
    }
    // Usable only when the talent belongs to Sagittarius, as the result is dereferenced without a
    // check.
    Sagittarius& Archer(int client) { return *Unit(hero, client).GetUnitType<Sagittarius>(); }
};

TEST(Talents, ThoseDrawnByTheOwnerShowOnBothClientsForTheRightHitsOnly) {
    struct Case {
        const char* talent;
        const char* effect;
        AttackType triggers;
        AttackType doesNot;
        bool isOnHero;  // as its victim
    };
    const Case cases[] = {
        {"BleedOnAttackTalent", "Bleed", Range, Melee, false},
        {"ChanceToKnockoutTalent", "Knockout", Melee, Range, false},
        {"ChaserInvisibleOnTakeDamageTalent", "InvisibleEffect", Range, Burn, true},
        {"AntiEffectDebuffTalent", "AntiEffectTalent", Burn, BurnZone, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.talent);
        TalentDuel duel(each.talent);
        // For talents that answer being hit, the rival strikes and the hero is the victim. The
        // effect is looked for on the victim in either case.
        const UnitId attacker = each.isOnHero ? duel.rival : duel.hero;
        const UnitId victim = each.isOnHero ? duel.hero : duel.rival;
        const auto shows = [&] {
            return duel.HasEffect(victim, each.effect, 0) || duel.HasEffect(victim, each.effect, 1);
        };
        // The wrong attack type is tried first, because an effect left by the right one would
        // still be showing.
        EXPECT_FALSE(duel.StrikeUntil(attacker, victim, each.doesNot, shows));
        EXPECT_TRUE(duel.StrikeUntil(attacker, victim, each.triggers, shows));
        // The strikes stop as soon as one client shows the effect, so the other may still have
        // messages to receive.
        duel.Deliver();
        for (const int client : duel.Clients()) EXPECT_TRUE(duel.HasEffect(victim, each.effect, client));
    }
}

TEST(Talents, LockedOnesDoNothing) {
    // The setup names no talents. The kill is there to give talents that count kills their chance,
    // after which the four stats must still equal their base.
    Duel duel({.type = UnitType::Hoplomachus});
    duel.KillBot();
    for (const StatType stat : {StatType::AttackSpeed, StatType::MoveSpeed, StatType::Damage, StatType::DetectRange}) {
        duel.ExpectEverywhere(
            duel.hero, [=](DynamicUnit& unit) { return unit.GetStat(stat) - unit.GetBaseStat(stat); }, 0);
    }
}

TEST(Talents, RemoveBoostStripsBoostsAndLeavesOtherEffects) {
    TalentDuel duel("RemoveBoostTalent");
    DynamicUnit& rival = duel.Rival();
    // The rival gets a boost that has to go and a Silent effect that has to stay, so the test can
    // tell stripping boosts from clearing everything.
    EnvironmentSkillManager::Instance()->IncreaseMoveAndAttackSpeed(nullptr, &rival);
    EffectPool::Play(EffectIdConstants::Silent, {nullptr, &rival, 99});
    // Comparing the whole list catches both mistakes: a boost that is left over and a Silent that
    // was removed with it.
    const auto isStripped = [&] { return duel.EffectsOn(duel.rival, 1) == std::vector<std::string>{"Silent"}; };
    EXPECT_FALSE(duel.StrikeUntil(duel.hero, duel.rival, Range, isStripped));
    EXPECT_TRUE(duel.StrikeUntil(duel.hero, duel.rival, Melee, isStripped));
    // The boost's speed has to go as well, not just its entry in the list of effects.
    EXPECT_FLOAT_EQ(rival.MoveSpeed(), rival.BaseMoveSpeed());
}

TEST(Talents, ExtraDamageIsFlatAndOnlyForItsClass) {
    const std::tuple<const char*, UnitType, bool> cases[] = {
        {"ExtraDamageOnRangeTalent", UnitType::Sagittarius, true},
        {"ExtraDamageOnRangeTalent", UnitType::Chaser, false},
        {"ExtraDamageOnWeaponShieldTalent", UnitType::Hoplomachus, true},
    };
    for (const auto& [talent, rivalType, applies] : cases) {
        TalentDuel duel(talent, rivalType);
        // The extra is a share of the hero's base damage and does not scale with the hit. With a
        // base of 50 and a share of 0.1, a skill hit of 10 becomes 15, not 11.
        const float extra = applies ? duel.Hero().BaseDamage() * duel.Value("damage_percent") : 0;
        EXPECT_NEAR(duel.Strike(duel.hero, duel.rival, 10, Skill), 10 + extra, 0.01f);
        EXPECT_NEAR(duel.Strike(duel.hero, duel.rival, 10, Range), 10, 0.01f);
        EXPECT_NEAR(duel.Strike(duel.hero, duel.rival, -5), -5, 0.01f) << "a heal stays a heal";
        // After the three strikes the clients must still agree on the rival's health, so the extra
        // has to be counted on each.
        duel.ExpectEverywhere(duel.rival, &IUnit::Health, duel.Rival().Health());
    }
}

TEST(Talents, BackstabNeedsBothToFaceTheSameWay) {
    TalentDuel duel("IncreaseDamageOnBacksTalent");
    EXPECT_NEAR(duel.Strike(duel.hero, duel.rival, 100), 100, 0.01f);
    // The first hit, from the starting positions, gets no bonus. Moving and turning the rival is
    // the one change before the second, so the added share must come from that.
    duel.Place(duel.rival, {0, 0, 3}, {1, 0, 0.2f});
    EXPECT_NEAR(duel.Strike(duel.hero, duel.rival, 100), 100 * (1 + duel.Value("damage_percent")), 0.01f);
}

TEST(Talents, RecoverOnAttackHealsByTheHitBeforeArmour) {
    TalentDuel duel("RecoverHPOnAttackTalent");
    // Life steal would heal on the same hit and hide what the talent gives.
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.SetLifeStealRate(0); });
    // Armour makes the damage that gets through smaller than the hit. The heal is still expected
    // from the full light hit: a hit of 10 and a share of 0.3 give 3.
    duel.OnEveryClient(duel.rival, [](DynamicUnit& unit) { unit.SetArmor(50); });
    duel.SetHealth(duel.hero, 0.5f);
    const float health = duel.Hero().Health();
    ASSERT_TRUE(duel.StrikeUntil(duel.hero, duel.rival, Melee, [&] { return duel.Hero().Health() > health; }));
    duel.ExpectEverywhere(duel.hero, &IUnit::Health, health + Duel::lightHit * duel.Value("damage_percent"));
}

TEST(Talents, CriticalBonusesDoNotAddUpAndRunOut) {
    struct Case {
        const char* talent;
        StatType stat;
        const char* share;
        const char* time;
        bool isHeroHit;
    };
    const Case cases[] = {
        {"IncreaseCritDamageOnAttackTalent", StatType::CritDamage, "crit_damage_percent", "duration", false},
        {"IncreaseCriticalOnAttackTalent", StatType::CritRate, "crit_rate_percent", "time", true},
    };
    for (const Case& each : cases) {
        TalentDuel duel(each.talent);
        // ExpectBonus measures against the base, so the critical rate has to start there for the
        // bonus to end at 0.
        duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.SetCritRate(unit.BaseCritRate()); });
        // So many hits give the talent repeated chances to trigger, yet the bonus must equal one
        // share. A damage of 1 keeps the victim alive through them.
        for (int hits = 0; hits < 35; ++hits) {
            duel.Strike(each.isHeroHit ? duel.rival : duel.hero, each.isHeroHit ? duel.hero : duel.rival, 1);
        }
        duel.ExpectBonus(each.stat, duel.Value(each.share));
        // The wait starts after the last hit, so it covers the full time even if that hit renewed
        // the bonus.
        duel.Wait(duel.Value(each.time));
        duel.ExpectBonus(each.stat, 0);
    }
}

TEST(Talents, KillsStackUpToTheirLimitAndLast) {
    struct Case {
        const char* talent;
        StatType stat;
        const char* share;
        const char* limit;
        bool stepsGrow = false;
    };
    const Case cases[] = {
        {"IncreaseDamageOnKillTalent", StatType::Damage, "damage_percent", "stack"},
        {"IncreaseMoveSpeedOnKillTalent", StatType::MoveSpeed, "move_speed_percent", "stack"},
        {"IncreaseCritDamageOnKillTalent", StatType::CritDamage, "crit_damage_percent", "stack", true},
        {"IncreaseHPPerKillTalent", StatType::Health, "health_percent", "max_stack"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.talent);
        TalentDuel duel(each.talent);
        const float limit = duel.Value(each.limit);
        // Two kills more than the limit show that further ones add nothing.
        for (int kills = 0; kills < static_cast<int>(limit) + 2; ++kills) duel.KillBot();
        duel.Wait(4);
        // With growing steps the kills add 1, 2, 3 and so on shares. A limit of 5 gives 5 * 6 / 2
        // = 15 shares, where equal steps would give 5.
        duel.ExpectBonus(each.stat, duel.Value(each.share) * (each.stepsGrow ? limit * (limit + 1) / 2 : limit));
        // Matters most for the health talent: a higher maximum must not leave the hero short of
        // full health.
        duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, 1, 1e-4f);
    }
}

TEST(Talents, RecoverOnKillHealsOnceOnEachClient) {
    TalentDuel duel("RecoverHealthOnKillTalent");
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.SetLifeStealRate(0); });
    duel.SetHealth(duel.hero, 0.5f);
    duel.KillBot();
    duel.Wait(1);
    // Each client learns of the kill, so a heal that is applied locally and also sent over would
    // count twice. Starting at half health leaves room for such a second share to show.
    duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, 0.5f + duel.Value("health_percent"));
}

TEST(Talents, TwoHandedMeleeHurtsLess) {
    TalentDuel duel("ReduceDamageTakenFromTwoHandTalent", UnitType::Clavamus);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100), 100 * (1 - duel.Value("damage_percent")), 0.01f);
    // Both the rival and the kind of attack count: a burn from the same rival hurts in full, and
    // so does a plain strike from a Chaser.
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100, Burn), 100, 0.01f);
    TalentDuel other("ReduceDamageTakenFromTwoHandTalent", UnitType::Chaser);
    EXPECT_NEAR(other.Strike(other.rival, other.hero, 100), 100, 0.01f);
}

TEST(Talents, HitsHurtLessAtLowHealth) {
    TalentDuel duel("ReduceTakeDamageLowHPTalent");
    // The hero starts just above the threshold. The first hit is judged by the health before it
    // and lands in full, and it takes him below, so the second is reduced. With 2000 maximum
    // health and a threshold of 0.3, he goes from 620 to 520, past 600.
    duel.SetHealth(duel.hero, duel.Value("health_percent") + 0.01f);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100), 100, 0.01f);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100), 100 * (1 - duel.Value("damage_percent")), 0.01f);
}

TEST(Talents, ReturnedDamageAnswersAttacksOnly) {
    TalentDuel duel("ReturningDamageTalent");
    const float health = duel.Rival().Health();
    const auto isHurt = [&] { return duel.Unit(duel.rival, 0).Health() < health; };
    // Returned damage must not be returned again, or two units with this talent could send it back
    // and forth without end.
    EXPECT_FALSE(duel.StrikeUntil(duel.rival, duel.hero, Return, isHurt));
    // The loop is written out because it needs hits of exactly 100 and a hero refilled before
    // each. It stops at the first answer, so the rival has lost one share: with 0.2, that is 20.
    for (int hits = 0; hits < Duel::manyHits && !isHurt(); ++hits) {
        duel.SetHealth(duel.hero, 1);
        duel.Strike(duel.rival, duel.hero, 100);
    }
    duel.Deliver();
    duel.ExpectEverywhere(duel.rival, &IUnit::Health, health - 100 * duel.Value("percent_of_damage"));
}

TEST(Talents, LowHealthBonusesComeOnceAndGoAgain) {
    TalentDuel cooldown("DecreaseCDLowHPTalent");
    TalentDuel speed("IncreaseASLowHPTalent");
    // Health goes above the threshold, below it, further below and above again. The third step
    // must not add a second bonus, and the fourth must take the first one away.
    for (const auto& [offset, isOn] : {std::pair{0.01f, false}, {-0.01f, true}, {-0.1f, true}, {0.01f, false}}) {
        cooldown.SetHealth(cooldown.hero, cooldown.Value("health_percent") + offset);
        cooldown.ExpectEverywhere(cooldown.hero, &DynamicUnit::coolDownSkill, isOn ? cooldown.Value("cooldown") : 0);
        speed.SetHealth(speed.hero, speed.Value("health_percent") + offset);
        speed.ExpectBonus(StatType::AttackSpeed, isOn ? speed.Value("attack_speed_percent") : 0);
    }
}

TEST(Talents, StandingOnesHoldFromTheStartOnEveryClient) {
    const std::tuple<const char*, StatType, const char*> cases[] = {
        {"IncreaseASTalent", StatType::AttackSpeed, "attack_speed_percent"},
        {"IncreaseMSTalent", StatType::MoveSpeed, "move_speed_percent"},
        {"IncreaseVisionAndRangeTalent", StatType::DetectRange, "range"},
    };
    for (const auto& [talent, stat, key] : cases) {
        TalentDuel duel(talent);
        duel.ExpectBonus(stat, duel.Value(key));
        // The vision talent also lengthens skill range by the same share; the other two must leave
        // that offset at 0.
        duel.ExpectEverywhere(duel.hero, &IUnit::skillRangeOffsetPercent,
                              stat == StatType::DetectRange ? duel.Value(key) : 0);
    }
    TalentDuel duel("ExtraBasicAttackTalent");
    for (const int client : duel.Clients())
        EXPECT_EQ(duel.Archer(client).chanceToDoubleAttack, duel.Value("double_attack_percent"));
}

TEST(Talents, TheArchersCriticalRateDoublesInGrass) {
    TalentDuel duel("DoubleCritRateInvisibleTalent");
    Sagittarius& archer = duel.Archer(0);
    archer.SetCritRate(0.2f);
    // Each state is raised twice, since hearing the same news again must change nothing. Doubling
    // blindly would go from 0.4 to 0.8, and halving blindly from 0.2 to 0.1.
    for (const auto& [inGrass, rate] : {std::pair{true, 0.4f}, {true, 0.4f}, {false, 0.2f}, {false, 0.2f}}) {
        archer.OnInGrass.Raise(archer, inGrass);
        EXPECT_FLOAT_EQ(archer.CritRate(), rate);
    }
}

TEST(Talents, TheArcherHidesByStandingStillUntilHeMovesOrIsHit) {
    TalentDuel duel("InvisibleTalent");
    const auto expectHidden = [&](bool isHidden) {
        for (const int client : duel.Clients()) EXPECT_EQ(duel.Archer(client).IsInvisible(), isHidden) << client;
    };
    // The extra 0.3 seconds allow for the frame in which he hides and for the news to reach the
    // other client.
    const float wait = duel.Value("time_stand") + 0.3f;
    expectHidden(false);
    duel.Wait(wait);
    // A hit from a burn zone must leave him hidden, unlike the Burn hit that follows.
    duel.Strike(duel.rival, duel.hero, 5, BurnZone);
    expectHidden(true);

    // A burn does not make him flinch.
    duel.Strike(duel.rival, duel.hero, 5, Burn);
    // Long enough for both clients to show him. It has to stay shorter than the standing time, or
    // he would be hidden again.
    duel.Wait(0.5f);
    expectHidden(false);

    // Being hit starts the standing time afresh, so the full wait is needed before he hides once
    // more.
    duel.Wait(wait);
    expectHidden(true);
    duel.Hero().DoMove({10, 0, 0});
    duel.Wait(0.5f);
    expectHidden(false);
}

}  // namespace
