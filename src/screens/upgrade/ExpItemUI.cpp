/*
 * Keeps the count of picked items within its stack and redraws the button when either changes. New
 * counts pass through SetQuantyUse, and UpdateItem turns the picks into spending.
 */
#include "screens/upgrade/ExpItemUI.h"

#include <array>

#include "data/DataUtility.h"
#include "ui/widgets/BaseButton.h"

void ExpItemUI::Bind(std::optional<BaseItem> stack) {
    itemUserData = stack;
    SetQuantyUse(quantyUse);
}

void ExpItemUI::SetQuantyUse(int count) {
    // Five picks on a stack of three become three; with no stack, or below zero, the count is 0.
    quantyUse = std::max(std::min(count, itemUserData ? itemUserData->quantity : 0), 0);
    Refresh();
}

void ExpItemUI::UpdateItem() {
    // A count above zero implies a stack, so this test also guards the dereferences below.
    if (quantyUse == 0) return;
    DataUtility::AddSpentData(BaseItem{itemUserData->id, quantyUse, itemUserData->type}, {}, false);
    // The copy shrinks before Reset redraws: a stack of 10 with 4 picked shows 6 left before and
    // after.
    itemUserData->quantity -= quantyUse;
    Reset();
}

void ExpItemUI::OnCreate() {
    buttonUnselect->onClick.Add(this, [this] {
        SetQuantyUse(quantyUse - 1);
        onUnselect.Raise();
    });
}

void ExpItemUI::Refresh() {
    const bool isBound = itemUserData.has_value();
    if (auto* button = object.Get<engine::Button>()) button->interactable = isBound;
    if (auto* feedback = object.Get<BaseButton>()) feedback->activeEffect = isBound;
    for (engine::Object* part : {&imageOutline->object, &imageIcon->object, &textExp->object, goTotal.Get()}) {
        part->SetActive(isBound);
    }
    goUse->SetActive(quantyUse > 0);
    buttonUnselect->object.SetActive(quantyUse > 0);
    textTotal->text = std::to_string(QuantityTotal());
    textUse->text = std::to_string(quantyUse);

    const std::array outlines{spriteOutlineRed, spriteOutlineGreen, spriteOutlineBlue};
    // Without a stack Kind is -1, so this return also keeps itemUserData from being read while
    // empty.
    if (Kind() < 0 || Kind() >= std::ssize(outlines)) return;
    imageOutline->sprite = outlines[Kind()];
    imageIcon->sprite = LoadItemIcon(*itemUserData);
    textExp->text = std::to_string(ExpPerItem()) + " Exp";
}
