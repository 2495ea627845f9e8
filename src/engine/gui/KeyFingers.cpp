/*
 * Lets held keys act as a finger by sending made-up touches through GuiSystem::Route. FollowKeys
 * runs each time the real touches have been routed and calls TryPress, MoveBy or Lift. `position`
 * is set only while the finger is down, and without it MoveBy and Lift do nothing.
 */
#include "engine/gui/KeyFingers.h"

#include "engine/gui/GuiSystem.h"

namespace engine {
namespace {

// Pointer ids count down from here, clear of the real fingers and the mouse.
constexpr int firstPointerId = -1000;
// The lowest id is -1000 - (2^30 - 1) = -1073742823, which still fits a 32-bit int.
constexpr std::uint64_t pointerIdCount = 1 << 30;

}  // namespace

void KeyFinger::OnEnable() {
    GetGui().onTouchesRouted.Add(this, [this] { FollowKeys(GetInput()); });
}

void KeyFinger::OnDisable() {
    GetGui().onTouchesRouted.RemoveAll(this);
    Lift();
}

void KeyFinger::TryPress(const RectTransform& spot) {
    if (GetGui().focus) return;
    const GuiView view = GetGui().View();
    origin = Vec2(spot.transform.TransformPoint({spot.LocalRect().Center(), 0}));
    const Object* hit = view.Raycast(origin);
    if (hit && hit->IsChildOf(object)) Send(TouchPhase::Began, origin);
}

void KeyFinger::MoveBy(Vec2 offset) {
    if (position) Send(TouchPhase::Moved, origin + offset * Canvas::RootOf(object)->ScaleFactor());
}

void KeyFinger::Lift() {
    if (position) Send(TouchPhase::Ended, *position);
}

void KeyFinger::Send(TouchPhase phase, Vec2 point) {
    // Updated before routing: if a handler disables this widget during Ended, Lift finds no
    // position and sends no second one.
    position = phase == TouchPhase::Ended ? std::nullopt : std::optional(point);
    GetGui().Route({firstPointerId - static_cast<int>(Id() % pointerIdCount), phase, point});
}

void KeyTouch::FollowKeys(const Input& input) {
    if (input.WasKeyPressed(key)) TryPress(GetRect());
    if (!input.IsKeyHeld(key)) Lift();
}

void KeyDrag::FollowKeys(const Input& input) {
    const auto held = [&](Key DirectionKeys::*which) {
        return std::ranges::any_of(keys, [&](const DirectionKeys& set) { return input.IsKeyHeld(set.*which); });
    };
    // Opposite keys cancel out; up and right give (1, 1), which Normalized and a reach of 300 turn
    // into about (212, 212).
    const Vec2 direction(held(&DirectionKeys::right) - held(&DirectionKeys::left),
                         held(&DirectionKeys::up) - held(&DirectionKeys::down));
    if (direction == Vec2(0)) return Lift();
    if (!IsDown()) TryPress(start ? *start : GetRect());
    MoveBy(Normalized(direction) * reach);
}

}  // namespace engine
