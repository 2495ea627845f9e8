/*
 * Launches volumes, arrows and traps from the BulletPool and counts contacts through callbacks.
 * The fixture has an owner and a victim, and Count() makes a callback that adds to hits when that
 * victim is touched. Ended bullets go back to the pool, so a kept pointer can still be asked
 * IsLive(), but it may by then stand for a newer launch.
 */
#include "combat/bullets/BulletPool.h"
#include "combat/bullets/Bullets.h"
#include "support/Arena.h"

using engine::Vec3;

namespace {

class Bullets : public testing::Test {
protected:
    BulletContact Count() {
        return {this, [this](IBullet&, IUnit* unit) { hits += unit == &victim ? 1 : 0; }};
    }
    TriggerCollisionData Area(ColliderType shape, float size, float limitAngle = 0) {
        return {.colliderType = shape, .unit = owner, .size = Vec3{size}, .limitAngle = limitAngle};
    }

    // Comes first because the two units below are spawned in it.
    Arena arena;
    DynamicUnit& owner = arena.Unit(arena.Spawn());
    DynamicUnit& victim = arena.Unit(arena.Spawn({.position = {0, 0, 2}, .isBot = true}));
    int hits = 0;
};

TEST_F(Bullets, AVolumeReportsThoseInItsConeOnce) {
    struct Case {
        ColliderType shape;
        float limitAngle, victimAngle;
        int hits;
    };
    using enum ColliderType;
    // The limit counts differently by shape. For a box, 90 is the whole cone, 45 to each side, so
    // 40 is hit and 50 is not; for a sphere it is 90 to each side. Zero means no limit.
    for (const Case each : {Case{Box, 90, 40, 1}, Case{Box, 90, 50, 0}, Case{Sphere, 90, 80, 1},
                            Case{Sphere, 90, 100, 0}, Case{Sphere, 0, 180, 1}}) {
        hits = 0;
        victim.Teleport(engine::Euler(0, each.victimAngle, 0) * Vec3{0, 0, 1.2f});
        const HitVolume* volume = BulletPool::Open(Area(each.shape, 5, each.limitAngle), Count());
        arena.Wait(0.24f);
        EXPECT_EQ(hits, each.hits) << each.victimAngle;
        EXPECT_FALSE(volume->IsLive());
    }
}

TEST_F(Bullets, AFollowingSphereRidesAlongAndAnEarlyEndLeavesNoTimerBehind) {
    const VolumeOptions riding{.time = 1.5f, .effectType = EffectPositionType::Mid, .attacker = &owner};
    HitVolume* volume = BulletPool::Open(Area(ColliderType::Sphere, 0.5f), Count(), riding);
    owner.DoMoveToCastSkill(4, 20);
    arena.Wait(0.3f);
    // A sphere of 0.5 cannot reach the victim from two units away, so the hit shows that it moved
    // with its owner.
    EXPECT_EQ(hits, 1);

    volume->Dispose();
    volume->Dispose();
    arena.Wait(1.1f);
    // The same object is opened again 1.4 seconds after the first time. The first timer was due at
    // 1.5, so if it still ran it would end the new volume during the next second.
    ASSERT_EQ(BulletPool::Open(Area(ColliderType::Sphere, 0.5f), Count(), riding), volume);
    arena.Wait(1);
    EXPECT_TRUE(volume->IsLive());
}

TEST_F(Bullets, AnArrowFinishesOnceUnlessItsCallbackEndedIt) {
    int finishes = 0;
    const auto shoot = [&](Vec3 end, BulletContact onEnter) {
        IBullet* arrow = BulletPool::Shoot(BulletIdConstants::Arrow, owner, owner.MiddlePosition(), end, onEnter);
        arrow->bulletData->onFinish = {this, [&] { ++finishes; }};
        arena.Wait(0.6f);
        EXPECT_FALSE(arrow->IsLive());
    };
    shoot({5, 1, 0}, Count());
    shoot({0, 1, 9}, Count());
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(hits, 1);
    // Ending the arrow from its own callback skips onFinish, so the count stays at 2.
    shoot({0, 1, 9}, {this, [](IBullet& arrow, IUnit*) { arrow.Dispose(); }});
    EXPECT_EQ(finishes, 2);
}

// Its time is counted down before it is tested, so an arrow that cannot arrive ends in the frame in which it runs out.
TEST_F(Bullets, AnArrowThatCannotArriveEndsInTheFrameItsTimeRunsOut) {
    const Vec3 start = owner.MiddlePosition();
    constexpr float distance = 4.51f;
    auto& arrow = dynamic_cast<ArrowBullet&>(
        *BulletPool::Shoot(BulletIdConstants::Arrow, owner, start, start + Vec3{distance, 0, 0}, Count()));
    // Its time was reckoned at its own speed, and it now flies at a quarter of that.
    const float flight = distance / arrow.speed + 0.2f;
    // Rounded up to the first whole frame by which the time has run out: 12.5 frames' worth ends
    // in frame 13.
    const int frames = static_cast<int>(std::ceil(flight / TestApp::frameSeconds));
    arrow.speed /= 4;
    arena[0].StepFrames(frames - 1);
    EXPECT_TRUE(arrow.IsLive());
    arena[0].StepFrames();
    EXPECT_FALSE(arrow.IsLive());
}

TEST_F(Bullets, ATrapCatchesOnlyOnceItIsArmed) {
    auto* trap = dynamic_cast<TrapBullet*>(BulletPool::Launch(
        BulletIdConstants::BindingTrap,
        {.attacker = owner, .startPosition = victim.Position(), .onEnter = Count(), .canTriggerFinish = true}));
    // The first number is the delay before the trap catches: nothing at 0.9 seconds, a hit by 1.1.
    trap->SetTrapTime(1, 8);
    arena.Wait(0.9f);
    EXPECT_EQ(hits, 0);
    arena.Wait(0.2f);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(trap->IsLive());
}

}  // namespace
