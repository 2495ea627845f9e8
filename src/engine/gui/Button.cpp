/*
 * Raises onClick for a click only while interactable, and darkens or greys the Appearance by the
 * held and interactable flags.
 */
#include "engine/gui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}

void Button::Restyle(Appearance& appearance) const {
    if (interactable && held) appearance.brightness *= pressedBrightness;
    appearance.grey |= !interactable && greyWhenDisabled;
}

}  // namespace engine
