#pragma once

#include "core/BaseItem.h"

// A stack of energy drinks, which level up heroes. The kind is `heroExpType`; the item's id stays 0.
struct HeroExpUserData : BaseItem {
    HeroExpType heroExpType = HeroExpType::None;

    // For one drink, and for the whole stack. Using a drink costs cash.
    int GetExp() const;
    int GetAllExp() const;
    int GetCoinCost() const;
    int GetAllCoinCost() const;
};

// A stack of duct tape, which levels up equipment. The kind is `quipmentExpType`; the item's id stays 0.
struct EquipmentExpUserData : BaseItem {
    EquipmentExpType quipmentExpType = EquipmentExpType::None;

    int GetExp() const;
    int GetAllExp() const;
    int GetCoinCost() const;
    int GetAllCoinCost() const;
};
