#pragma once

#include "data/EquipmentRows.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/ListView.h"
#include "engine/gui/Text.h"

// The title of a section of the equipment list.
class EquipmentHeaderUI final : public engine::ListCell {
public:
    engine::Ref<engine::Text> textContent;

    void SetData(const EquipmentHeader& header) { textContent->text = header.content; }
};

// One piece in the equipment list, with its stat and what the picked tape would add. It can be chosen for an upgrade,
// and put on or taken off the hero on show.
class EquipmentRowUI final : public engine::ListCell {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Image> imageOutline;
    engine::Ref<engine::Image> imageChoose;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDecription;
    engine::Ref<engine::Text> textIncreteTalen;          // the stat
    engine::Ref<engine::Text> textIncreateTalenUpgrade;  // its previewed gain
    engine::ImageMaterial materialBlackWhite = engine::ImageMaterial::Grey;
    engine::Ref<engine::Object> goLevel;
    engine::Ref<engine::Object> goLock;
    engine::Ref<engine::Button> buttonSelect;
    engine::Ref<engine::Button> buttonEquip;
    engine::Ref<engine::Button> buttonRemove;
    int maxCountEquipment = 4;  // that one hero wears

    void SetData(const EquipmentRow& row);
    // Selecting also makes its piece the chosen one.
    void ItemSelect(bool isSelect);
    // Draws it again from the save.
    void UpgradeItem() { SetData(itemRow); }

private:
    void OnCreate() override;

    EquipmentUserData& Piece() const { return *itemRow.equipmentItemUserData; }
    bool CanEquip() const;
    void ShowLevelAndStat();
    void ShowLock(bool isLocked);
    void SetWorn(bool isWorn);

    EquipmentRow itemRow;
};
