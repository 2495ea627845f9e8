#pragma once

#include "core/BaseItem.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

struct EquipmentItemData;
class EquipmentUserData;

// No sprite, and an error in the log, for an item that has no icon.
engine::Sprite LoadItemIcon(const BaseItem& item);

// The large picture of one reward. Each item type has a template with one of these at its root.
class IItemView : public engine::Component {
public:
    virtual void SetData(const BaseItem& data) = 0;
};

// Only the icon.
class BoostUI final : public IItemView {
public:
    engine::Ref<engine::Image> imageIcon;

    void SetData(const BaseItem& data) override;
};

// Only the quantity.
class CashUI final : public IItemView {
public:
    engine::Ref<engine::Text> textQuantity;

    void SetData(const BaseItem& data) override { SetData(data.quantity); }
    void SetData(int quantity) { textQuantity->text = std::to_string(quantity); }
};

// The icon and the quantity, each of which is optional.
class UIBasicItem final : public IItemView {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textQuantity;

    void SetData(const BaseItem& data) override;
};

// A piece of equipment with its stored level, or a grey, empty slot.
class UIEquipmentItem final : public IItemView {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Image> imageOutline;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Object> goLevel;
    engine::Sprite iconDefault;
    const EquipmentItemData* itemLocalData = nullptr;
    const EquipmentUserData* itemUserData = nullptr;

    // Shows the player's own record of that piece, and grants nothing.
    void SetData(const BaseItem& data) override;
    // Null for an empty slot.
    void SetData(const EquipmentItemData* localData, const EquipmentUserData* userData);
    void UpdateUI();
};
