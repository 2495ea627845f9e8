#pragma once

#include "engine/animation/NameHash.h"
#include "engine/runtime/Object.h"

namespace engine {
class ParticleSystem;
}

class DynamicUnit;

// Plays lasting particles while a unit that can be seen is in one state of its animator: the wake of a charge.
class StateParticles final : public engine::Component {
public:
    engine::Ref<DynamicUnit> unit;
    engine::NameHash state;
    engine::Ref<engine::ParticleSystem> particles;  // its object is switched on whenever they start

private:
    void OnFrame() override;
    void OnDisable() override { isPlaying = false; }

    bool isPlaying = false;
};
