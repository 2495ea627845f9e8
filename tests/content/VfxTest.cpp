#include "content/vfx/Vfx.h"

#include <cmath>

#include "engine/animation/Animated.h"
#include "engine/graphics/ParticleSystem.h"
#include "support/TestApp.h"

namespace content::vfx {
namespace {

// The combat code takes these off the stage after half a second, finished or not.
TEST(Vfx, ShortEffectsEndBeforeTheyAreCutOff) {
    TestApp app;
    for (const Effect effect : {HitSparks, HeavyHit, ArrowHit, FireHit, IceHit, LightHit, FireMuzzle, GroundBlast,
                                SwordWave, ShieldWave, DazingSwing, GladiusSlash, Cleave, SpearWhirl, AxeBlow}) {
        const engine::Object& root = effect(engine::CreateObject("Effect")).object;
        for (const engine::ParticleSystem* layer : root.GetAllInChildren<engine::ParticleSystem>()) {
            for (const engine::ParticleBurst& burst : layer->style.bursts) {
                EXPECT_LE(burst.time + layer->style.lifetime.high, 0.5f) << root.name;
            }
        }
    }
}

TEST(Vfx, APooledModelGlowsAgainWhenItIsReused) {
    TestApp app;
    engine::Object& pooled = engine::CreateObject("Pooled");
    pooled.SetActive(false);
    ExpOrb(pooled);
    for (int life = 0; life < 2; ++life) {
        pooled.SetActive(true);
        app.Wait(5);
        for (const auto* layer : pooled.GetAllInChildren<engine::ParticleSystem>()) EXPECT_TRUE(layer->IsPlaying());
        pooled.SetActive(false);
        pooled.GetInChildren<engine::ParticleSystem>()->Stop();
    }
}

// Seen from the battle camera, which looks along +z, a flat badge that turns on the spot shows little but its edge
// within 15 degrees of side on. It passes those quickly, however long it lies about.
TEST(Vfx, APickUpSeldomShowsTheCameraItsEdge) {
    TestApp app;
    for (const Model model : {ShieldItem, SpeedItem, CriticalItem, DamageItem}) {
        engine::Object& pickup = model(engine::CreateObject("Pickup"));
        const engine::Transform& badge = pickup.FindChild(pickup.name)->transform;
        int frames = 0, sideOn = 0;
        for (; frames < 600; ++frames) {
            app.StepFrames();
            engine::PoseAnimators();
            const engine::Vec3 facing = badge.Forward();
            if (std::abs(facing.x) > std::sin(glm::radians(75.0f)) * glm::length(glm::vec2{facing.x, facing.z}))
                ++sideOn;
        }
        EXPECT_LT(static_cast<float>(sideOn) / frames, 0.1f) << pickup.name;
    }
}

}  // namespace
}  // namespace content::vfx
