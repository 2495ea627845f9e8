#pragma once

#include <map>
#include <memory>

#include "engine/runtime/Object.h"

namespace engine {
struct AudioClip;
}

class DynamicUnit;

// Shallow water: it slows the units inside its trigger volume, holds their OnWater status and locks the local hero's
// buttons. Each gets back exactly what was taken from it, so a boost picked up in the water survives the way out.
class WaterController final : public engine::Component {
public:
    float moveSlowPercent = 20;                     // of the unit's base move speed
    std::shared_ptr<engine::AudioClip> enterSound;  // for the local hero

    float MoveSlowPercent() const { return moveSlowPercent / 100; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::map<engine::Ref<DynamicUnit>, float> unitList;  // the speed taken from each unit inside
};
