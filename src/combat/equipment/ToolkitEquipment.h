#pragma once

#include <string>

#include "combat/equipment/IEquipmentBullet.h"

// While it is ready, its wearer may take the shield items that the map places.
class ToolkitEquipment final : public IEquipmentBullet {
public:
    std::string shieldEffect;

    void AddShield(engine::Vec3 position);
};
