#pragma once

#include <vector>

#include "core/BaseItem.h"
#include "core/MathUtility.h"
#include "core/Search.h"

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

// Adds to the stack of that kind, opening one of the given item type where the list has none. A stack stops at the
// largest int rather than wrap.
template <class Stack, class Kind>
void AddToStack(std::vector<Stack>& stacks, Kind Stack::*kindField, Kind kind, ItemType type, int quantity) {
    Stack* stack = FindBy(stacks, kindField, kind);
    if (!stack) {
        stack = &stacks.emplace_back(Stack{{.type = type}});
        stack->*kindField = kind;
    }
    stack->quantity = MathUtility::SaturatingAdd(stack->quantity, quantity);
}

// Drops the stacks that have been used up.
template <class Stack>
void RemoveEmptyStacks(std::vector<Stack>& stacks) {
    std::erase_if(stacks, [](const BaseItem& stack) { return stack.quantity == 0; });
}
