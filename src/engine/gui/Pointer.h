#pragma once

#include "engine/runtime/Math.h"

// A component takes pointer events by deriving from these. A touch lands on the topmost element that takes touches
// and rises from it to the nearest object with a handler of the kind; every enabled handler there gets the event.
// An object with a handler and no graphic takes touches in its rectangle. A release comes as up, click, end of drag.
namespace engine {

class Camera;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{};  // window pixels from the bottom left
    Vec2 delta{};     // since this pointer's last event
    Vec2 pressPosition{};
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the finger is lifted; also when a drag on another object, such as a list, takes the finger away.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    // A finger came down that may start a drag.
    virtual void OnDragReady(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    // Positive y is away from the player.
    virtual void OnWheel(Vec2 notches) = 0;
};

// Has a say in whether its element, and all that lies in it, takes a touch. A refused touch goes to what is beneath.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;

    // The camera is that of a world canvas; null on the screen.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera) = 0;
};

}  // namespace engine
