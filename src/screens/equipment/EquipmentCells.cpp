/*
 * Fills one row of the equipment list and answers its buttons. SetData stores the row and derives
 * everything shown from the piece, its table data and the current hero, who must exist by then.
 * The chosen type and the upgrade preview are shared between rows through HeroManager. Equipping
 * or removing a piece changes the hero, saves, and has the panel update its rows.
 */
#include "screens/equipment/EquipmentCells.h"

#include "data/save/BaseRoamingData.h"
#include "data/tables/UnitTables.h"
#include "engine/runtime/Enum.h"
#include "screens/equipment/PanelEquipment.h"
#include "screens/showcase/HeroManager.h"
#include "services/GameLocalize.h"
#include "services/SoundManager.h"

namespace {

constexpr float lockedAlpha = 0.5f;

const UnitUserData& Hero() { return *HeroManager::CurrentHeroUserData(); }

float StatAt(const EquipmentItemData& data, int level) {
    // A row shows just the first stat, so the item must have at least one key.
    const std::string key = data.GetKeys().front();
    return data.IsPercent() ? data.GetRawValue(key, level) : data.GetValue(key, level);
}

// The slack keeps a float's last digit from costing a whole step: 1.2 - 1 is not 0.21.
float RoundUpToHundredths(float value) {
    // A real remainder still rounds up: 0.204 becomes 20.399, then 21, and gives 0.21.
    constexpr float slack = 0.001f;
    return std::ceil(value * 100 - slack) / 100;
}

int PreviewLevel(const EquipmentUserData& piece) {
    const std::optional<EquipmentUserData>& preview = HeroManager::Instance()->equipmentExpFake;
    // A preview for another type leaves this piece at its real level, so its row shows no gain.
    return preview && preview->equipmentType == piece.equipmentType ? preview->Level() : piece.Level();
}

}  // namespace

void EquipmentRowUI::SetData(const EquipmentRow& row) {
    // Stored before anything is drawn, because ShowLevelAndStat reads itemRow and not the
    // argument.
    itemRow = row;
    const EquipmentItemData& data = *row.equipmentItemLocalData;
    object.name = engine::EnumName(data.equipmentType);
    imageIcon->sprite = data.spriteSkill;
    textName->text = GameLocalize::GetTextTab(data.nameKey);
    textDecription->text = GameLocalize::GetTextTab(data.descriptionKey);
    ShowLevelAndStat();
    ShowLock(!Piece().isUnlocked);
    buttonEquip->object.SetActive(CanEquip());
    buttonRemove->object.SetActive(Piece().isUnlocked && Hero().IsEquiped(Piece()));
    ItemSelect(HeroManager::Instance()->equipmentTypeChoose == data.equipmentType);
}

void EquipmentRowUI::ItemSelect(bool isSelect) {
    imageChoose->object.SetActive(isSelect);
    // Deselecting leaves the shared choice alone, so rows can be updated in any order without one
    // clearing another's selection.
    if (isSelect) HeroManager::Instance()->equipmentTypeChoose = Piece().equipmentType;
}

void EquipmentRowUI::OnCreate() {
    buttonSelect->onClick.Add(this, [this] { PanelEquipmentUI::Instance()->Choose(Piece().equipmentType); });
    buttonEquip->onClick.Add(this, [this] { SetWorn(true); });
    buttonRemove->onClick.Add(this, [this] { SetWorn(false); });
}

bool EquipmentRowUI::CanEquip() const {
    return Piece().isUnlocked && Hero().isUnlocked && !Hero().IsEquiped(Piece()) &&
           std::ssize(Hero().GetItems()) < maxCountEquipment;
}

void EquipmentRowUI::ShowLevelAndStat() {
    const EquipmentItemData& data = *itemRow.equipmentItemLocalData;
    const int level = Piece().Level();
    const int levelsGained = PreviewLevel(Piece()) - level;
    goLevel->SetActive(level > 0 || levelsGained > 0);
    // Levels count from 0 but are shown from 1: level 2 with a preview of level 4 reads "3+2".
    textLevel->text = std::to_string(level + 1) + (levelsGained > 0 ? "+" + std::to_string(levelsGained) : "");

    const float value = StatAt(data, level);
    const float gain = StatAt(data, level + levelsGained) - value;
    textIncreteTalen->text = data.GetLocalizeKey(data.GetKeys().front(), level) + " " + engine::FloatText(value) +
                             (data.IsPercent() ? "%" : "");
    textIncreateTalenUpgrade->text = gain != 0 ? "+" + engine::FloatText(RoundUpToHundredths(gain)) : "";
}

// Unlocked, the frame takes the icon's tint.
void EquipmentRowUI::ShowLock(bool isLocked) {
    goLock->SetActive(isLocked);
    for (engine::Image* image : {imageIcon, imageOutline}) {
        image->material = isLocked ? materialBlackWhite : engine::ImageMaterial::Normal;
        image->color.a = isLocked ? lockedAlpha : 1;
    }
    // Comes after the loop, which changes only the alpha; the outline takes the icon's colour at
    // full opacity.
    if (!isLocked) imageOutline->color = imageIcon->color.WithAlpha(1);
}

void EquipmentRowUI::SetWorn(bool isWorn) {
    if (!isWorn) {
        Hero().UnEquip(Piece());
    } else if (CanEquip()) {
        Hero().Equip(Piece());
        PlayInterfaceSound("equip");
    }
    BaseRoamingData::Instance().SaveData();
    // Whether the other rows offer Equip depends on the room that is left.
    PanelEquipmentUI::Instance()->panelEquipmentLeft->UpgradeItemChoose();
}
