#pragma once

#include "engine/gui/Pointer.h"
#include "engine/gui/Widget.h"

namespace engine {

// Raises onClick when a finger presses it and lifts over it. It darkens with its children while it is held.
class Button final : public Widget, public PressHandler {
public:
    Event<> onClick;
    bool interactable = true;
    bool greyWhenDisabled = true;  // itself and its children, while it is not interactable
    float pressedBrightness = 0.86f;

    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnPointerClick(const PointerEvent&) override;
    void Restyle(Appearance& appearance) const override;

private:
    void OnDisable() override { held = false; }

    bool held = false;
};

}  // namespace engine
