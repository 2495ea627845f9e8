#pragma once

#include "core/BaseItem.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

// The small picture of one reward: a currency with its amount, an exp item with its worth, anything else by its icon;
// several of a kind also show their number.
class BaseItemUI final : public engine::Component {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Image> imageOutline;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Text> textQuantity;
    engine::Sprite spriteOutlineRed;  // of the three kinds of exp item, weakest first
    engine::Sprite spriteOutlineGreen;
    engine::Sprite spriteOutlineBlue;
    // Optional: how many of a counted item there are, when more than one. Currencies show theirs in textQuantity.
    engine::Ref<engine::Object> goCount;
    engine::Ref<engine::Text> textCount;

    void SetData(const BaseItem& item);
};
