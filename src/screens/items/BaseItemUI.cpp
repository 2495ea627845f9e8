/*
 * Fills the small reward picture, choosing the outline, label and amount by item type. Plain
 * values are set first, and only a known exp item replaces them, so nothing of an earlier item
 * remains.
 */
#include "screens/items/BaseItemUI.h"

#include <array>

#include "screens/items/ItemViews.h"

void BaseItemUI::SetData(const BaseItem& item) {
    constexpr std::array heroExpTexts{"50 Exp", "75 Exp", "100 Exp"};
    constexpr std::array equipmentExpTexts{"25 EXP", "50 EXP", "75 EXP"};
    const std::array outlines{spriteOutlineRed, spriteOutlineGreen, spriteOutlineBlue};

    const bool isCurrency = item.type == ItemType::Gem || item.type == ItemType::Cash;
    imageIcon->sprite = LoadItemIcon(item);
    imageOutline->sprite = spriteOutlineBlue;
    textQuantity->text = isCurrency ? "+ " + std::to_string(item.quantity) : "";
    textContent->text.clear();
    // textCount is touched only when goCount is present, so both may be left out together.
    if (goCount) {
        goCount->SetActive(!isCurrency && item.quantity > 1);
        textCount->text = std::to_string(item.quantity);
    }

    const bool isExp = item.type == ItemType::HeroExp || item.type == ItemType::EquipmentExp;
    // The id serves as index into the outlines and both text tables, so the three must stay
    // equally long. Id 1 gives the green outline, with "75 Exp" for a hero item and "50 EXP" for
    // an equipment item.
    if (!isExp || item.id < 0 || item.id >= std::ssize(outlines)) return;
    imageOutline->sprite = outlines[item.id];
    textContent->text = (item.type == ItemType::HeroExp ? heroExpTexts : equipmentExpTexts)[item.id];
}
