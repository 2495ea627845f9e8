#pragma once

#include <string>
#include <variant>

#include "core/BaseItem.h"

struct EquipmentItemData;
class EquipmentUserData;

// What the equipment screen's list is built from. None of it is saved.

// The title of a section.
struct EquipmentHeader {
    std::string content;
};

// One piece: its row of the table and its record in the save.
struct EquipmentRow {
    const EquipmentItemData* equipmentItemLocalData = nullptr;
    EquipmentUserData* equipmentItemUserData = nullptr;
};

using BaseEquipmentData = std::variant<EquipmentHeader, EquipmentRow>;

// A piece as it would be after the upgrade that the player is putting together.
struct EquipmentFake {
    EquipmentType equipmentType = EquipmentType::None;
    int levelFake = 0;
    int exp = 0;
};

// A piece of a given level, as a reward.
struct EquipmentItem : BaseItem {
    int level = 0;
    int exp = 0;

    EquipmentItem(EquipmentType equipmentType, int level, int exp)
        : BaseItem{static_cast<int>(equipmentType), 1, ItemType::Equipment}, level(level), exp(exp) {}

    EquipmentType Type() const { return static_cast<EquipmentType>(id); }
    void SetType(EquipmentType equipmentType) { id = static_cast<int>(equipmentType); }
};
