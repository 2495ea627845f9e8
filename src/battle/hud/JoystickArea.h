#pragma once

#include <optional>

#include "core/Singleton.h"
#include "engine/gui/Pointer.h"

class DynamicUnit;

// The floating stick that walks the local hero. Its ring jumps to wherever a finger lands in its rectangle, and glides
// back when that lifts. Positions are window pixels.
class JoystickArea final : public SceneSingleton<JoystickArea>,
                           public engine::PressHandler,
                           public engine::DragHandler {
public:
    engine::Ref<engine::Transform> joystickOuter;    // the ring
    engine::Ref<engine::Transform> joystickInner;    // the knob
    engine::Ref<engine::Transform> defaultInnerPos;  // where both rest
    float radiusThreshold = 100;                     // canvas units of drag for a full deflection
    engine::Vec2 value;                              // the deflection, of length 0 to 1

    void Init();
    void SetPlayer(DynamicUnit* hero);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void Release();
    void PlaceStick();
    float Radius() const { return radiusThreshold * transform.Scale().x; }

    engine::Ref<DynamicUnit> player;
    std::optional<int> finger;
    engine::Vec2 dragOrigin;
};
