/*
 * Runs in the Input phase and turns touches and the wheel into calls on handler components. Route
 * looks a finger up by its id, lets Press, Move or Release act on it, and stores it in `fingers`
 * again while it still has a target. Press picks one object to press and one to drag; Move may
 * give up the press for the drag, and Release ends what is left.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Phase.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

// How far a finger may stray on a button, as a share of the window's height, before the list round it takes over.
constexpr float dragThreshold = 0.015f;

template <class Handler>
Handler* EnabledAs(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object* NearestWith(Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (EnabledAs<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Object* target, void (Handler::*method)(Parameter), const Argument& argument) {
    // By index: a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        // Checked anew at each step, so a handler that switches off a later component of the
        // object keeps it from being called.
        if (auto* handler = EnabledAs<Handler>(*target->Components()[i]))
            Guarded([&] { (handler->*method)(argument); });
    }
}

}  // namespace

GuiSystem::GuiSystem() : windowSize(GetScreen().Size()) {
    OnPhase(Phase::Input, [this] { Update(); });
}

void GuiSystem::Update() {
    if (std::exchange(windowSize, GetScreen().Size()) != GetScreen().Size()) {
        for (const Ref<Canvas>& canvas : canvases) canvas->UpdateLayout();
    }
    const Input& input = GetInput();
    for (const Touch& touch : input.Touches()) Route(touch);
    if (input.Wheel() != Vec2(0)) {
        Send(NearestWith<WheelHandler>(View().Raycast(input.PointerPosition())), &WheelHandler::OnWheel, input.Wheel());
    }
    onTouchesRouted.Raise();
}

// Works on a copy of the finger, as a handler may cause other touches to be routed meanwhile.
void GuiSystem::Route(const Touch& touch) {
    Finger finger;
    if (touch.phase == TouchPhase::Began) {
        finger.event = {.pointerId = touch.finger, .position = touch.position, .pressPosition = touch.position};
        Press(finger);
    } else if (const auto held = fingers.extract(touch.finger)) {
        finger = held.mapped();
        Move(finger, touch.position);
    }
    // A finger that was not held arrives here blank, and Release then sends nothing.
    if (touch.phase == TouchPhase::Ended) {
        Release(finger);
    } else if (finger.pressed || finger.dragged) {
        fingers[touch.finger] = finger;
    }
}

void GuiSystem::Press(Finger& finger) {
    Object* hit = View().Raycast(finger.event.position);
    finger.pressed = NearestWith<PressHandler>(hit);
    finger.dragged = NearestWith<DragHandler>(hit);
    // Cleared before OnPointerDown, so that an input field under the finger can take the focus for
    // itself there.
    if (focus != finger.pressed) focus = nullptr;
    Send(finger.pressed, &PressHandler::OnPointerDown, finger.event);
    Send(finger.dragged, &DragHandler::OnDragReady, finger.event);
}

void GuiSystem::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0) || !finger.dragged) return;
    if (!finger.dragging) {
        if (finger.pressed && finger.pressed != finger.dragged) {
            // Measured from where the press began, so small steps add up; in a window 1080 high
            // the finger must stray 16.2 pixels. When one object takes both press and drag,
            // dragging starts at the first movement and a click can still follow.
            if (glm::distance(position, event.pressPosition) < dragThreshold * windowSize.y) return;
            // Emptied before the call, so Release later sends neither a second OnPointerUp nor a
            // click.
            Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        finger.dragging = true;
        Send(finger.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, event);
}

void GuiSystem::Release(const Finger& finger) {
    if (finger.pressed) {
        // Found out before OnPointerUp is sent, since that handler may change what lies under the
        // finger.
        const bool liftedOverIt =
            NearestWith<PressHandler>(View().Raycast(finger.event.position)) == finger.pressed.Get();
        Send(finger.pressed, &PressHandler::OnPointerUp, finger.event);
        if (liftedOverIt) Send(finger.pressed, &PressHandler::OnPointerClick, finger.event);
    }
    if (finger.dragging) Send(finger.dragged, &DragHandler::OnEndDrag, finger.event);
}

GuiSystem& GetGui() { return Slot<GuiSystem>(); }

}  // namespace engine
