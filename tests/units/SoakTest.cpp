/*
 * Plays long random fights and checks that the units come back to rest with nothing left over.
 * Brawl owns the arena, the heroes and one seeded random source from which every choice is drawn,
 * so the seed and round in a failure message lead back to it. Fight gives orders, hits and effects
 * at random, then ExpectRecovery lets everything run out and inspects each hero on both clients.
 * The rounds go on with the same heroes, so what one round leaves behind can show in a later one.
 */
#include "combat/effects/EffectPool.h"
#include "combat/skills/UnitSkillManager.h"
#include "engine/navigation/NavMesh.h"
#include "support/Arena.h"

using engine::Vec3;
namespace id = EffectIdConstants;

namespace {

// Six heroes on two clients, given random orders, hits and effects. The first two are steered by a stick.
class Brawl {
public:
    // The seed shifts the line-up, so each hero type appears once in a brawl but in another place:
    // with seed 1, hero 0 gets type 1 and the last hero type 0. The place matters because only the
    // hero at index 1 belongs to client 1, and those from stickCount on are bots.
    explicit Brawl(std::uint64_t seed) : random(seed) {
        for (int i = 0; i < HeroCount; ++i) {
            const auto type = static_cast<UnitType>((i + seed) % HeroCount);
            units.push_back(arena.Spawn({.type = type, .position = Spot(), .owner = i == 1, .isBot = i >= stickCount}));
            arena.OnEveryClient(units.back(), [](DynamicUnit& unit) {
                // Unlocked on both clients, so that random skill orders find something to cast.
                for (const ISkillActive* skill : unit.unitSkill->skillsActive) unit.UnlockActiveSkillAI(skill->id);
            });
        }
    }

    // One draw decides the frame: below 0.25 an order, above 0.9 an affliction, otherwise neither.
    // In 250 frames that makes about 62 orders and 25 afflictions.
    void Fight(int frames) {
        for (; frames > 0; --frames) {
            const UnitId victim = random.Pick(units);
            const float draw = random.Value();
            if (draw < 0.25f) Order(arena.Unit(victim));
            if (draw > 0.9f) Afflict(victim, random.Pick(units));
            for (int i = 0; i < stickCount; ++i) {
                // Toggles a stick about once in 50 frames, so it is held or left alone long enough
                // to mix with attacks and skills.
                if (random.Value() < 0.02f) SetStick(i, !sticks[i]);
            }
            // Healing everybody in full each frame keeps the heroes alive; a dead one could not
            // recover and would fail the check at rest.
            for (const UnitId unit : units)
                arena.OnEveryClient(unit, [](DynamicUnit& each) { each.Heal(each.MaxHealth()); });
            Step();
        }
    }

    // Both sticks are let go first, since a held one would keep its hero running. The wait goes
    // through Step, so the released sticks are still reported each frame.
    void ExpectRecovery() {
        constexpr int longestLeftover = 700;  // frames: a trap's life and then its binding
        for (int i = 0; i < stickCount; ++i) SetStick(i, false);
        for (int frame = 0; frame < longestLeftover; ++frame) Step();
        for (const UnitId unit : units) arena.OnEveryClient(unit, ExpectAtRest);
    }

private:
    static constexpr int stickCount = 2;

    // Runs once for the owner's unit and once for the copy. A failed ASSERT leaves only this call,
    // so the remaining units are still checked.
    static void ExpectAtRest(DynamicUnit& unit) {
        SCOPED_TRACE(unit.playeName + (unit.IsMine() ? "" : ", a copy"));
        ASSERT_FALSE(unit.isDead);
        EXPECT_TRUE(unit.effects.empty());
        EXPECT_TRUE(unit.CanMove() && unit.CanSkill());
        EXPECT_TRUE(unit.CanAttack() && unit.readyToAttack);
        EXPECT_TRUE(unit.IsAnimTagHash(AnimationConstants::IdleName));
        EXPECT_EQ(unit.GetStateType(), StateType::Idle);
        EXPECT_TRUE(engine::IsWalkable(unit.Position()));
        for (const StatType stat :
             {StatType::Damage, StatType::AttackSpeed, StatType::MoveSpeed, StatType::CritDamage}) {
            // The tolerance allows for rounding when changes are put on and taken off again; a
            // change that stayed would be far larger.
            EXPECT_NEAR(unit.GetStat(stat), unit.GetBaseStat(stat), 1e-3f) << engine::EnumName(stat);
        }
    }

    // A small square keeps the heroes within reach of each other.
    Vec3 Spot() { return {random.Range(-3.0f, 3.0f), 0, random.Range(-3.0f, 3.0f)}; }

    // Pressing only sets the flag, as Step does the moving. Letting go stops the run, but goes to
    // idle only from the move state, so that a skill or an attack under way is not cut short.
    void SetStick(int index, bool isHeld) {
        sticks[index] = isHeld;
        DynamicUnit& unit = arena.Unit(units[index]);
        if (isHeld) return;
        unit.StopMoveNormal();
        if (unit.GetStateType() == StateType::Move) unit.DoIdle();
    }

    // Each stick reports its state in every frame, held or not, before the frame is simulated. The
    // direction is drawn anew each time towards a point in the square, which also draws the hero
    // back if it has strayed.
    void Step() {
        for (int i = 0; i < stickCount; ++i) {
            DynamicUnit& unit = arena.Unit(units[i]);
            unit.SetAnimation(sticks[i] ? AnimationType::HOLD_RUN : AnimationType::HOLD_RUN_FALSE);
            if (sticks[i]) unit.DoMoveJoytick(unit.Position() + engine::Normalized(Spot() - unit.Position()) * 30.0f);
        }
        arena.StepFrames();
    }

    void Order(DynamicUnit& unit) {
        // Attacking is listed twice and so makes up a quarter of all orders.
        const std::function<void()> orders[] = {
            [&] { unit.DoAttack(); },
            [&] { unit.DoAttack(); },
            [&] { unit.DoMove(Spot()); },
            [&] { unit.DoMoveNav(Spot()); },
            [&] { unit.DoSkill(unit.GetSkillActive(random.Range(0, 4)), Spot(), true); },
            [&] { unit.DoMoveToCastSkill(Spot(), random.Range(4.0f, 12.0f)); },
            [&] { unit.DoLookDirection(Spot()); },
            [&] { unit.CancelAttack(); },
        };
        // Relies on Range leaving out its upper bound for integers, so the index runs from 0 to 7.
        orders[random.Range(0, static_cast<int>(std::size(orders)))]();
    }

    // A third each are statuses, stat changes and plain hits. The values are drawn once, before
    // the loop over the clients, because an effect is played on each client by itself and both
    // copies must get the same one. A hit is sent from client 0 only, since SyncTakeDamage passes
    // it on.
    void Afflict(UnitId victimId, UnitId attackerId) {
        constexpr std::array statuses{id::Stun, id::Binding, id::Knockout, id::Silent, id::AntiEffectTalent};
        constexpr std::array stats{id::Slow, id::SlowPassive, id::SpeedUp, id::Damage, id::AttackSpeed, id::CritDamage};
        const int kind = random.Range(0, 3);
        const std::string name = kind == 0 ? random.Pick(statuses) : random.Pick(stats);
        const float duration = random.Range(0.05f, 1.5f);
        // The direction follows from the name: effects that start with "Slow" lower the stat and
        // the others raise it.
        const StatChange change{.statValue = random.Range(0.1f, 4.0f), .isIncrease = !name.starts_with("Slow")};
        if (kind == 2) return arena.Unit(victimId, 0).SyncTakeDamage(5, AttackType::Melee, &arena.Unit(attackerId, 0));
        for (const int client : arena.Clients()) {
            EffectPool::Play(
                name, StatEffectData(&arena.Unit(attackerId, client), arena.Unit(victimId, client), duration, change));
        }
    }

    Arena arena{{.clients = 2, .conditions = {.latency = 0.03, .jitter = 0.03}}};
    engine::Random random;
    std::vector<UnitId> units;
    std::array<bool, stickCount> sticks{};
};

TEST(Soak, NoOrderHitOrEffectLeavesAUnitStuckOrChanged) {
    // Six seeds take six heroes through every place in the line-up.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Brawl brawl(seed);
        for (int round = 0; round < 25; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            // With the recovery after it, a round takes 250 + 700 = 950 frames.
            brawl.Fight(250);
            brawl.ExpectRecovery();
            // Later rounds would start from the broken state and only repeat the failure.
            if (HasFailure()) return;
        }
    }
}

}  // namespace
