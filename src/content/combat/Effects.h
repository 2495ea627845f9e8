#pragma once

#include <string>

#include "combat/effects/EffectPool.h"
#include "content/vfx/Vfx.h"

namespace content {

// What all effect templates have.
struct EffectLook {
    vfx::Effect particles = nullptr;  // none for one that does not show
    EffectPositionType position = EffectPositionType::Bot;
    const char* sound = nullptr;  // under AudioClips/, without the number of a variant
};

// These register "Effects/" and the name: a flash that changes nothing, and an effect on a stat.
void AddFlashEffect(engine::Resources& resources, const std::string& name, EffectLook look);
void AddStatEffect(engine::Resources& resources, const std::string& name, StatType stat, EffectLook look,
                   bool isStack = false);

// The flashes that attacks and arrows leave on their victims.
namespace hitEffects {
inline constexpr char light[] = "HitSparks";
inline constexpr char heavy[] = "HeavyHit";
inline constexpr char arrow[] = "ArrowHit";
inline constexpr char fire[] = "FireHit";
inline constexpr char ice[] = "IceHit";
inline constexpr char flash[] = "LightHit";
}  // namespace hitEffects

// The flashes of a unit's own life.
namespace unitEffects {
inline constexpr char healing[] = "Healing";
inline constexpr char lifeSteal[] = "LifeSteal";
inline constexpr char death[] = "DeathPuff";
}  // namespace unitEffects

void RegisterEffects(engine::Resources& resources);

}  // namespace content
