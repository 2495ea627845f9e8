#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "units/Hit.h"
#include "units/animation/AnimationEventType.h"

namespace engine {
struct AudioClip;
}

class DynamicUnit;

// What is seen and heard of a unit beyond its animation: dust and footsteps, the flash of a hit, the puff of its death.
// It changes nothing in the match. It belongs after the unit among its object's components.
class UnitFeedback final : public engine::Component {
public:
    engine::Ref<DynamicUnit> unit;
    std::string deathEffect;
    std::vector<std::shared_ptr<engine::AudioClip>> stepSounds;  // heard of the local hero only
    engine::Ref<engine::Object> aura;                            // whatever trails it; put out while grass hides it
    engine::Ref<engine::Object> marker;                          // shown under the local hero alone

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void HandleOnTakeDamage(const Hit& hit);
    void HandleOnDead();
    void HandleOnTriggerAnimation(AnimationEventType eventType);

    bool raisesDust = false;
};
