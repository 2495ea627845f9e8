/*
 * Keeps a value within its range and shows it as a fill amount and a handle position. Dragging
 * goes through SetValue, which updates the visuals before it tells listeners, and does neither if
 * the value stays the same.
 */
#include "engine/gui/Slider.h"

namespace engine {

void Slider::SetValue(float newValue) {
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (std::exchange(value, newValue) == newValue) return;
    UpdateLayout();
    onValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    // The handle's anchors are fractions of its parent, so the finger is measured there.
    const RectTransform& track = handle ? RectOf(*handle->object.Parent()) : GetRect();
    const Rect travel = track.LocalRect();
    SetValue(Mix(minValue, maxValue, InverseLerp(travel.min.x, travel.max.x, track.ScreenToLocal(event.position).x)));
}

void Slider::UpdateLayout() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = fraction;
    if (!handle) return;
    const RectLayout layout = handle->Layout();
    handle->SetAnchors({fraction, layout.anchorMin.y}, {fraction, layout.anchorMax.y});
}

}  // namespace engine
