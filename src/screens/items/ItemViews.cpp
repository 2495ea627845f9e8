/*
 * Draws the large reward views, finding icons by the path that belongs to an item. The equipment
 * view differs from the others: it turns the item's id into the player's saved record and draws
 * from that. Both of its SetData forms end in UpdateUI, which also handles the empty slot.
 */
#include "screens/items/ItemViews.h"

#include "core/Log.h"
#include "core/PathConstants.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/UnitTables.h"

engine::Sprite LoadItemIcon(const BaseItem& item) {
    const std::string path = PathConstants::Icon(item);
    if (path.empty()) Log::Error("[Data] Get data from resources path null");
    return path;
}

void BoostUI::SetData(const BaseItem& data) { imageIcon->sprite = LoadItemIcon(data); }

void UIBasicItem::SetData(const BaseItem& data) {
    if (icon) icon->sprite = LoadItemIcon(data);
    if (textQuantity) textQuantity->text = std::to_string(data.quantity);
}

void UIEquipmentItem::SetData(const BaseItem& data) {
    const EquipmentUserData& record =
        BaseRoamingData::Instance().GetEquipmentRoamingData().GetItem(static_cast<EquipmentType>(data.id));
    SetData(record.Data(), &record);
}

void UIEquipmentItem::SetData(const EquipmentItemData* localData, const EquipmentUserData* userData) {
    // Both pointers are kept and not owned, so the table row and the saved record must outlive
    // their use here. UpdateUI can then be called again to show a changed level.
    itemLocalData = localData;
    itemUserData = userData;
    UpdateUI();
}

void UIEquipmentItem::UpdateUI() {
    constexpr float emptyAlpha = 0.5f;
    // One null pointer is enough to make the slot empty: grey outline, default icon at half
    // opacity and no badge.
    const bool filled = itemLocalData && itemUserData;
    imageOutline->material = filled ? engine::ImageMaterial::Normal : engine::ImageMaterial::Grey;
    imageIcon->sprite = filled ? engine::Sprite(itemLocalData->spriteSkill) : iconDefault;
    imageIcon->color.a = filled ? 1 : emptyAlpha;

    // Counted from 0, and shown as one more, as on the equipment page: a piece at its first level has no badge.
    const int level = filled ? itemUserData->Level() : 0;
    goLevel->SetActive(level > 0);
    // A stored level of 4 reads "5". At level 0 the old text may stay, since its badge is hidden.
    if (level > 0) textLevel->text = std::to_string(level + 1);
}
