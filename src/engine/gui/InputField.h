#pragma once

#include <string>

#include "engine/gui/Pointer.h"
#include "engine/gui/Text.h"

namespace engine {

// One line that the player types. A touch gives it the keyboard; Enter, or a touch elsewhere, takes that away.
class InputField final : public Widget, public PressHandler {
public:
    std::string text;
    Event<const std::string&> onValueChanged;
    Event<> onSubmit;  // Enter
    size_t characterLimit = 64;
    bool focusOnEnable = false;
    Ref<Text> label;           // rests at an anchored x of 0
    Ref<Graphic> placeholder;  // optional: shown while the text is empty
    Ref<Graphic> caret;        // optional: a child of the label, anchored to its left edge

    bool IsFocused() const;
    void Focus();

    void OnPointerDown(const PointerEvent&) override { Focus(); }
    void UpdateLayout() override;

private:
    void OnEnable() override;
    void OnDisable() override { Unfocus(); }
    void OnFrame() override;
    void Unfocus();
    void Edit(bool eraseLast, std::string_view typed);

    double editTime = 0;  // the caret's blink starts over at each edit
};

}  // namespace engine
