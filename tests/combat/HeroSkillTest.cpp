/*
 * Casts hero skills at a rival and checks where the caster ends up, what the victim suffers and
 * that nothing lingers afterwards. The casts table drives HeroSkills: every row goes through its
 * three tests, which cover a plain duel, a copy that hears of things late, and a caster stunned or
 * killed at several moments. Begin sets the scene for the first and the last of these, while the
 * second builds its own Arena. The tests after them look at single skills. A skill has to be
 * unlocked on the caster before DoSkill can be expected to succeed.
 */
#include "combat/Duel.h"
#include "combat/bullets/Bullets.h"
#include "combat/effects/EffectPool.h"
#include "combat/skills/UnitSkillManager.h"
#include "combat/skills/heroes/ChaserSkills.h"
#include "content/skills/Skills.h"
#include "core/ParseDataKeyConstants.h"
#include "core/Search.h"
#include "data/tables/UnitTables.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/runtime/Enum.h"

using engine::Vec3;

namespace {

// One cast at a rival straight ahead, and what must come of it.
struct Cast {
    UnitType hero;
    // The skill's id as FindSkill takes it, not its slot in GetSkillActive.
    int id;
    // Where the rival stands on z; the aim may differ, as it is clamped to the skill's range.
    float distance;
    int blows;                       // each of the row's damage_percent
    const char* effect;              // that the rival suffers, if any
    float advance;                   // of the caster, to within a unit; negative is backward
    bool runsOnAfterCancel = false;  // a volume that it opened lives out its time
};

using enum UnitType;
namespace effect = EffectIdConstants;
// The first row reads: a Samnite casts skill 2 at a rival 5 units ahead, lands one blow without an
// effect and ends up near z 3.2. A row with no blows and no effect, such as Sagittarius 7, expects
// that the rival is not hurt at all.
constexpr Cast casts[] = {
    {Samnite, 2, 5, 1, nullptr, 3.2f},
    {Samnite, 5, 3, 0, effect::Stun, 2},
    {Samnite, 7, 2, 1, effect::Knockout, 0},
    {Sagittarius, 2, 7, 0, effect::Burn, 0},
    {Sagittarius, 6, 7, 1, nullptr, 0},
    {Sagittarius, 7, 6, 0, nullptr, -3},
    {Clavamus, 2, 6, 1, nullptr, 6},
    {Clavamus, 3, 3, 1, effect::Knockout, 0},
    {Clavamus, 5, 3.5f, 1, effect::Stun, 2.5f},
    {Chaser, 2, 5.5f, 1, nullptr, 3.3f},
    {Chaser, 3, 3, 5, effect::Slow, 3.3f},
    {Chaser, 7, 2, 3, nullptr, 2},
    {Bloodaxe, 2, 4, 1, effect::Knockout, 4},
    {Bloodaxe, 5, 5, 1, effect::Stun, 0, true},
    {Bloodaxe, 6, 2.5f, 1, nullptr, 0},
    {Hoplomachus, 2, 5.5f, 1, nullptr, 3},
    {Hoplomachus, 7, 2, 1, effect::Knockout, 0},
    {Hoplomachus, 6, 2.5f, 1, nullptr, 0},
};

class HeroSkills : public testing::TestWithParam<Cast> {
protected:
    // Each client's copy of a unit has its own skill, so the unit is passed in. The id must belong
    // to an active skill of that unit, or the cast to a reference throws.
    static ISkillActive& SkillOf(DynamicUnit& unit) {
        return dynamic_cast<ISkillActive&>(*unit.FindSkill(GetParam().id));
    }

    // The skill is unlocked on every client but cast only by the hero's own unit, so what the
    // other client shows has reached it through the duel. A failed assertion leaves Begin only,
    // and the test goes on.
    static void Begin(Duel& duel) {
        duel.Place(duel.rival, {0, 0, GetParam().distance}, -engine::worldForward);
        duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.UnlockAndInitSkill(GetParam().id); });
        ISkillActive& skill = SkillOf(duel.Hero());
        // A rival nearer than the least range is aimed past: at a distance of 2 and a least range
        // of 3 the aim is 3.
        const float aim = std::clamp(GetParam().distance, skill.MinRange(), skill.Range());
        ASSERT_TRUE(duel.Hero().DoSkill(&skill, {0, 0, aim}, true));
    }
};

TEST_P(HeroSkills, MoveTheCasterAndAffectTheVictimAlikeOnBothClients) {
    const Cast& cast = GetParam();
    Duel duel({.type = cast.hero});
    Begin(duel);
    // An effect may be over long before the last frame, so it is looked for after each one, and on
    // each client separately.
    std::set<int> sawEffect;
    for (int frame = 0; frame < 220; ++frame) {
        duel.Wait(TestApp::frameSeconds);
        for (const int client : duel.Clients()) {
            if (cast.effect && duel.HasEffect(duel.rival, cast.effect, client)) sawEffect.insert(client);
        }
    }
    EXPECT_EQ(sawEffect.size(), cast.effect ? 2u : 0u);

    const ISkillActive& skill = SkillOf(duel.Hero());
    const bool burns = cast.effect && std::string_view(cast.effect) == effect::Burn;
    // A burn is reckoned from the victim's base damage, not the caster's. Rows that burn have no
    // blows, so only one of the two formulas applies; for Chaser 3 the second one counts five
    // blows.
    float damage = burns ? duel.Rival().BaseDamage() * skill.Value(ParseDataKeyConstants::BURN_PERCENT) : 0;
    if (cast.blows > 0) {
        damage =
            static_cast<float>(cast.blows) * duel.Hero().Damage() * skill.Value(ParseDataKeyConstants::DAMAGE_PERCENT);
    }
    duel.ExpectEverywhere(
        duel.rival, [](DynamicUnit& unit) { return unit.MaxHealth() - unit.Health(); }, damage, 1);
    duel.ExpectEverywhere(
        duel.hero, [](DynamicUnit& unit) { return unit.Position().z; }, cast.advance, 1);
    // A finished skill must have given back both moving and attacking.
    EXPECT_TRUE(duel.Hero().CanMove() && duel.Hero().CanAttack());
}

// As the buttons cast: the hero spins round the moment his attack is over, and his copy hears of both only later.
TEST_P(HeroSkills, GoTheSameWayOnACopyThatLagsBehind) {
    const Cast& cast = GetParam();
    Arena arena({.clients = 2, .conditions = {.latency = 0.04, .jitter = 0.03}});
    const UnitId hero = arena.Spawn({.type = cast.hero, .facing = engine::worldRight});
    const UnitId rival = arena.Spawn({.position = {0, 0, cast.distance}, .owner = 1});
    arena.OnEveryClient(hero, [&](DynamicUnit& unit) { unit.UnlockAndInitSkill(cast.id); });
    arena.Wait(0.5f);
    arena.Unit(hero).DoAttack();
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Unit(hero).CanSkill(); }));
    ISkillActive& skill = SkillOf(arena.Unit(hero));
    // The hero has faced right until now and turns in the same frame as he casts. A copy that went
    // by its old facing would run off along x, which is why the distance aside is measured.
    arena.Unit(hero).SetLookDirection(engine::worldForward);
    ASSERT_TRUE(
        arena.Unit(hero).DoSkill(&skill, {0, 0, std::clamp(cast.distance, skill.MinRange(), skill.Range())}, false));

    bool sawEffect = false;
    float farthestAside = 0;
    for (int frame = 0; frame < 100; ++frame) {
        arena.StepFrames();
        farthestAside = std::max(farthestAside, std::abs(arena.Unit(hero, 1).Position().x));
        sawEffect |= cast.effect && Contains(arena.EffectsOn(rival, 1), std::string(cast.effect));
    }
    // A copy that never cast would not stray either, so its cooldown has to show that it did.
    EXPECT_GT(SkillOf(arena.Unit(hero, 1)).TimeCooldownRemain(), 0) << "the copy did not cast";
    EXPECT_LT(farthestAside, 0.5f);
    EXPECT_EQ(sawEffect, cast.effect != nullptr);
}

TEST_P(HeroSkills, LeaveNothingBehindWhenTheCasterIsStunnedOrKilled) {
    for (const float moment : {0.0f, 0.1f, 0.24f, 0.4f, 0.6f, 1.0f}) {
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(testing::Message() << (isKilled ? "killed" : "stunned") << " after " << moment);
            Duel duel({.type = GetParam().hero});
            // Counted before the cast, so that a listener which the skill adds and does not take
            // off again shows up as a surplus.
            const std::size_t listeners =
                duel.Hero().OnTriggerAnimation.Count() + duel.Hero().OnCalculateTakeDamage.Count();
            Begin(duel);
            duel.Wait(moment);
            if (isKilled) {
                // The damage is dealt once, through the hero's own unit, whereas the stun is
                // played on each client in turn.
                duel.Hero().SyncTakeDamage(1e5f, AttackType::Extra, nullptr);
            } else {
                duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) {
                    EffectPool::Play(effect::Stun, {nullptr, &unit, 1});
                });
            }
            duel.Wait(0.8f);
            duel.OnEveryClient(duel.hero, [&](DynamicUnit& unit) {
                EXPECT_EQ(unit.OnTriggerAnimation.Count() + unit.OnCalculateTakeDamage.Count(), listeners);
                EXPECT_FALSE(unit.IsMoving());
                EXPECT_NEAR(unit.Position().y, 0, 0.01f);
                // A volume that may run on is excused here only. The check 0.8 seconds later makes
                // no exception, so even that one must be gone by then.
                if (!GetParam().runsOnAfterCancel) {
                    EXPECT_FALSE(engine::GetScene().FindComponent<HitVolume>());
                }
            });
            duel.Wait(0.8f);
            // By now the stun has worn off and the hero can move again, while the dead one still
            // cannot.
            EXPECT_EQ(duel.Hero().CanMove(), !isKilled);
            duel.OnEveryClient(duel.hero, [](DynamicUnit&) {
                EXPECT_FALSE(engine::GetScene().FindComponent<HitVolume>()) << "a volume outlived its time";
            });
        }
    }
}

// Names such as Samnite2 must be unique within the suite, so a hero and id may appear in the table
// only once.
INSTANTIATE_TEST_SUITE_P(All, HeroSkills, testing::ValuesIn(casts), [](const auto& test) {
    return engine::EnumName(test.param.hero) + std::to_string(test.param.id);
});

TEST(BloodaxeSkills, TheChargeHurtsOnceThoughItCatchesUpWithItsVictim) {
    Duel duel({.type = Bloodaxe});
    // Ten distances from 1.5 to 3.75. The charge is aimed at its full range instead of at the
    // rival, and whatever the gap, the health lost must be that of a single blow.
    for (float distance = 1.5f; distance < 4; distance += 0.25f) {
        SCOPED_TRACE(distance);
        duel.Place(duel.hero, {});
        duel.Place(duel.rival, {0, 0, distance});
        duel.SetHealth(duel.rival, 1);
        duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.UnlockAndInitSkill(2); });
        duel.Wait(0.3f);
        ISkillActive* charge = duel.Hero().GetSkillActive(0);
        ASSERT_TRUE(duel.Hero().DoSkill(charge, {0, 0, charge->Range()}, true));
        duel.Wait(3);
        const float blow = duel.Hero().Damage() * charge->Value(ParseDataKeyConstants::DAMAGE_PERCENT);
        duel.ExpectEverywhere(duel.rival, &IUnit::Health, duel.Rival().MaxHealth() - blow);
    }
}

// Only the listening stops: the hook that is out goes on pulling, and stuns whoever it brings in.
TEST(BloodaxeSkills, AHookCutShortStillPullsAndStunsWhatItCatches) {
    Arena arena;
    DynamicUnit& hero = arena.Unit(arena.Spawn({.type = Bloodaxe}));
    const DynamicUnit& victim = arena.Unit(arena.Spawn({.position = {0, 0, 4}, .isBot = true}));
    hero.UnlockAndInitSkill(5);
    ASSERT_TRUE(hero.DoSkill(dynamic_cast<ISkillActive*>(hero.FindSkill(5)), {0, 0, 4}, true));
    // The stun may come only once the hook is out; any earlier and there would be no hook to go on
    // pulling.
    ASSERT_TRUE(arena.WaitUntil([] { return engine::GetScene().FindComponent<HitVolume>() != nullptr; }, 2));
    EffectPool::Play(effect::Stun, {nullptr, &hero, 1});
    bool wasStunned = false;
    for (int frame = 0; frame < 100; ++frame) {
        arena.StepFrames();
        // Noted frame by frame, as the stun may have passed by the end of the loop.
        wasStunned |= victim.IsStatus(StatusType::Stun);
    }
    EXPECT_LT(victim.Position().z, 3);
    EXPECT_TRUE(wasStunned);
}

// The dash leaves its delay on the slash, which the flurry then plays as late.
TEST(ChaserSkills, TheFlurryPlaysTheSlashWithTheDelayThatTheDashLeftOnIt) {
    Duel duel({.type = Chaser});
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) {
        unit.UnlockAndInitSkill(2);
        unit.UnlockAndInitSkill(3);
    });
    // Gathers the delay of the slash and of its direct children that are particle systems too. The
    // size check below makes sure that such layers were found.
    const auto delays = [&] {
        const auto& slash = duel.Hero().object.FindChild(ChaserParts::swordSlash)->Require<engine::ParticleSystem>();
        std::vector<float> found{slash.startDelay};
        for (const engine::Object* child : slash.object.Children()) {
            if (const auto* layer = child->Get<engine::ParticleSystem>()) found.push_back(layer->startDelay);
        }
        return found;
    };
    ASSERT_GT(delays().size(), 1u);
    // The order matters: slot 0 is cast first, and its delay must still be there after slot 1.
    for (const int slot : {0, 1}) {
        ASSERT_TRUE(duel.Hero().DoSkill(duel.Hero().GetSkillActive(slot), {0, 0, 3}, true));
        duel.Wait(3);
        for (const float delay : delays()) EXPECT_FLOAT_EQ(delay, ChaserSkill2::slashDelay) << "after skill " << slot;
    }
}

TEST(SamniteSkills, TheChargeBlocksOnlyFromTheFrontAndOnlyWhileItLasts) {
    Duel duel({.type = Samnite});
    constexpr float armor = 5;
    duel.Place(duel.rival, {0, 0, 15});
    const UnitId behind = duel.Spawn({.position = {0, 0, -5}, .isBot = true});
    duel.SetHealth(duel.hero, 0.5f);
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) {
        unit.SetArmor(armor);
        unit.UnlockAndInitSkill(2);
    });
    ISkillActive* charge = duel.Hero().GetSkillActive(0);
    ASSERT_TRUE(duel.Hero().DoSkill(charge, {0, 0, charge->Range()}, true));
    duel.Deliver();

    // The rival at z 15 is in front and is blocked entirely, while the one at -5 strikes from
    // behind and loses only the armor, 100 - 5 = 95. Two seconds later the front lets through 95
    // as well.
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100, AttackType::Burn), 0, 0.01f);
    EXPECT_NEAR(duel.Strike(behind, duel.hero, 100, AttackType::Burn), 100 - armor, 0.01f);
    duel.Wait(2);
    EXPECT_NEAR(duel.Strike(duel.rival, duel.hero, 100, AttackType::Burn), 100 - armor, 0.01f);
    duel.ExpectEverywhere(duel.hero, &IUnit::Health, duel.Hero().Health());
}

TEST(ChargeSkills, ADashAtSomeoneAlreadyInReachStrikesWithoutRunningThroughThem) {
    Duel duel({.type = Chaser});
    duel.Place(duel.rival, {0, 0, 1.4f});
    duel.Hero().UnlockAndInitSkill(2);
    // Aimed at 6, far beyond the rival at 1.4, so a dash that did not stop for him would carry the
    // hero well past 0.5.
    ASSERT_TRUE(duel.Hero().DoSkill(duel.Hero().GetSkillActive(0), {0, 0, 6}, true));
    duel.Wait(1.5f);
    EXPECT_LT(duel.Hero().Position().z, 0.5f);
    EXPECT_TRUE(duel.Rival().CanHealing());
}

TEST(ArcherSkills, TheTrapBindsWhoeverStepsOnIt) {
    Duel duel({.type = Sagittarius});
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.UnlockAndInitSkill(7); });
    ASSERT_TRUE(duel.Hero().DoSkill(duel.Hero().GetSkillActive(2), {0, 0, 2}, true));
    duel.Wait(2);
    // The rival walks toward the hero, over the trap at z 2.
    duel.Rival().DoMove({0, 0, -1});
    duel.Wait(1);
    for (const int client : duel.Clients()) EXPECT_TRUE(duel.HasEffect(duel.rival, effect::Binding, client));
}

TEST(ArcherSkills, TheTwoThatHeDoesNotCarryWorkOnceTheyAreAdded) {
    for (const auto& [id, expected] : {std::pair{1, effect::Slow}, {3, effect::Silent}}) {
        Duel duel({.type = Sagittarius});
        // The added skill gets its references first, then the unit's skill list gets its own and
        // the table's data, and only then is the skill unlocked. All of it is done on each client,
        // since both must show the effect.
        duel.OnEveryClient(duel.hero, [id = id](DynamicUnit& unit) {
            content::AddHeroSkill(unit, id).SetReference();
            unit.unitSkill->SetReference();
            unit.unitSkill->SetData(UnitTable::Get(Sagittarius).unitData.skillsData);
            unit.UnlockAndInitSkill(id);
        });
        ASSERT_TRUE(duel.Hero().DoSkill(dynamic_cast<ISkillActive*>(duel.Hero().FindSkill(id)), {0, 0, 10}, true));
        duel.Wait(1);
        for (const int client : duel.Clients()) EXPECT_TRUE(duel.HasEffect(duel.rival, expected, client)) << expected;
    }
}

}  // namespace
