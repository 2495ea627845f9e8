#include "content/vfx/Vfx.h"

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

}  // namespace
}  // namespace content::vfx
