#pragma once

#include "engine/gui/Pointer.h"
#include "engine/runtime/Object.h"

// SCALE shrinks while it is held and punches back; BACK stays shrunk.
enum class ButtonAnimationType { NONE, SCALE, BACK };

// Gives the element that it sits on a tactile press, and tells listeners of every press and release.
class BaseButton : public engine::Component, public engine::PressHandler {
public:
    ButtonAnimationType buttonAnimationType = ButtonAnimationType::NONE;
    float scalePointerDown = 0.9f;
    bool activeEffect = true;  // the two events are raised either way
    engine::Event<> actonPointerUp;
    engine::Event<> actonPointerDown;

    void PointerDown();
    void PointerUp();
    void ScaleDown();
    void ScaleUp();

    void OnPointerDown(const engine::PointerEvent&) override { PointerDown(); }
    void OnPointerUp(const engine::PointerEvent&) override { PointerUp(); }
};
