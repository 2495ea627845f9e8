#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/Pointer.h"

namespace engine {

// A value chosen by touching or dragging along its rectangle, from left to right.
class Slider final : public Widget, public PressHandler, public DragHandler {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Ref<Image> fill;            // optional: its fill amount follows the value
    Ref<RectTransform> handle;  // optional: its anchors travel across its parent

    float Value() const { return value; }
    // Held to the range. Raises onValueChanged if that is a change.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void UpdateLayout() override;

private:
    float value = 0;
};

}  // namespace engine
