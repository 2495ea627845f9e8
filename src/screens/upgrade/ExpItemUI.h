#pragma once

#include <optional>

#include "data/save/ExpStacks.h"
#include "engine/gui/Button.h"
#include "screens/items/ItemViews.h"

// Base of the buttons on which exp items are picked, which are also their pictures as rewards. It holds a copy of its
// stack, with the kind as the id; picks leave the save only when the panel pays for them.
class ExpItemUI : public IItemView {
public:
    engine::Ref<engine::Image> imageOutline;
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> textExp;
    engine::Ref<engine::Text> textTotal;
    engine::Ref<engine::Text> textUse;
    engine::Sprite spriteOutlineRed;  // of the three kinds, weakest first
    engine::Sprite spriteOutlineGreen;
    engine::Sprite spriteOutlineBlue;
    engine::Ref<engine::Object> goTotal;  // the badge of those not picked
    engine::Ref<engine::Object> goUse;    // and of those picked
    engine::Ref<engine::Button> buttonUnselect;
    engine::Event<> onUnselect;

    void SetData(const BaseItem& data) override { Bind(data); }
    // Picks stay, as far as the new stack reaches.
    void Bind(std::optional<BaseItem> stack);
    int QuantyUse() const { return quantyUse; }
    void SetQuantyUse(int count);
    int QuantityTotal() const { return itemUserData ? itemUserData->quantity - quantyUse : 0; }
    // For one item of its stack.
    virtual int ExpPerItem() const = 0;
    virtual int CashPerItem() const = 0;

    // Takes the picked items out of the save, without writing it.
    void UpdateItem();
    void Reset() { SetQuantyUse(0); }

protected:
    int Kind() const { return itemUserData ? itemUserData->id : -1; }

private:
    void OnCreate() override;
    void Refresh();

    std::optional<BaseItem> itemUserData;
    int quantyUse = 0;
};

// Energy drinks.
class HeroExpItemUI final : public ExpItemUI {
public:
    int ExpPerItem() const override { return Drink().GetExp(); }
    int CashPerItem() const override { return Drink().GetCoinCost(); }

private:
    HeroExpUserData Drink() const { return {{}, static_cast<HeroExpType>(Kind())}; }
};

// Duct tape. Picked one by one it costs more than Upgrade Max asks for it, on purpose.
class EquipmentExpItemUI final : public ExpItemUI {
public:
    int ExpPerItem() const override { return EquipmentExpUserData{{}, static_cast<EquipmentExpType>(Kind())}.GetExp(); }
    int CashPerItem() const override { return cashPerSize * (Kind() + 1); }

private:
    static constexpr int cashPerSize = 30;
};
