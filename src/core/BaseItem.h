#pragma once

#include "core/GameTypes.h"

// One reward or cost. As the type says, the id is an EquipmentType, UnitType, HeroExpType, EquipmentExpType or
// BoostItemType; currencies have the id 0.
struct BaseItem {
    int id = 0;
    int quantity = 0;
    ItemType type = ItemType::Gem;

    // A plain copy of a pool entry or a stack.
    BaseItem ConvertBaseItem() const { return *this; }
    bool operator==(const BaseItem&) const = default;
};
