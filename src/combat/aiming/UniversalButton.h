#pragma once

#include <string>
#include <string_view>

#include "engine/gui/Pointer.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ISkillActive;
class SkillCanceller;

// A touch button that can also be dragged to aim. It takes one finger at a time, and its events carry its index: down,
// any drags, activate or cancel, up. Positions and radii are window pixels; its rectangles have their pivots centred.
class UniversalButton : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    enum class ButtonState { Active, Inactive, Pressed };
    static constexpr int noFinger = -99;

    bool debugLog = true;
    bool isAimable = false;
    engine::Ref<engine::RectTransform> aimer;           // the ring that shows while it is held
    engine::Ref<engine::RectTransform> pointer;         // the knob in that ring
    engine::Ref<engine::RectTransform> skillCanceller;  // the cancel area, if it has one
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> img;  // its own image; the state's colour tints it and leaves its alpha
    engine::Color colorActive;
    engine::Color colorInactive;
    engine::Color colorPressed;
    int btnIndex = 0;
    engine::Ref<ISkillActive> skillActive;  // the skill that it shows

    ButtonState state = ButtonState::Active;
    bool isActive = true;
    float btnRadius = 0;
    float aimerRadius = 0;
    float cancellerRadius = 0;
    bool isFingerDown = false;
    bool isPointerUpOutOfBound = false;  // the finger is more than btnRadius from where it came down
    bool canActivateSkill = true;        // otherwise a release cancels
    int fingerId = noFinger;
    engine::Vec2 initialFingerPosition;
    engine::Vec2 fingerPosition;
    engine::Vec2 direction;  // the aim, of length 0 to 1

    engine::Event<int> onPointerDown;
    engine::Event<int> onBeginDrag;
    engine::Event<int> onDrag;
    engine::Event<int> onPointerUp;
    engine::Event<int> onEndDrag;
    engine::Event<int> onActivateSkill;
    engine::Event<int> onCancelSkill;

    // The aim on the ground plane.
    engine::Vec3 DirectionXZ() const { return {direction.x, 0, direction.y}; }

    void Init();
    virtual void UpdateBound();
    void SetActiveState(bool active);
    // Unlike SetActiveState it leaves a pressed button pressed, and the colour alone.
    void SetActive(bool active);
    void UpdateButtonState();
    void UpdateColor();
    void SetText(std::string value);
    // Releases it as if the finger were lifted.
    void ResetButton();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    float dragThreshold = 18;  // canvas units that a finger may slip and still be tapping

    void OnCreate() override { Init(); }
    virtual void UpdateAiming(const engine::PointerEvent& event);
    virtual void Release();

    void TakeFinger(const engine::PointerEvent& event);
    void ShowAimer(bool isShown);
    void Trace(std::string_view what, const engine::PointerEvent& event) const;
    // From the ring's centre to the finger, cut to the ring.
    engine::Vec2 RawDir() const;
    float RadiusOf(const engine::RectTransform& rectangle) const;
    static engine::Vec2 CenterOf(const engine::RectTransform& rectangle);
    static void CenterOn(engine::RectTransform& rectangle, engine::Vec2 point);

private:
    void OnDisable() override;
    float ScaleFactor() const;
    bool IsHeldBy(const engine::PointerEvent& event) const;
    float FingerTravel() const { return glm::distance(initialFingerPosition, fingerPosition); }
    void UpdateSkillCancellerState();

    int draggingFinger = noFinger;  // from the beginning of its drag to the end
};

// A stick whose ring comes to where the finger lands.
class AnalogStick final : public UniversalButton {
public:
    engine::Ref<engine::RectTransform> dpadInner;           // its rest spot
    engine::Ref<engine::RectTransform> directionalPointer;  // an arrow at the rim, drawn pointing up
    engine::Ref<engine::RectTransform> dpadCosmetic;        // shown while it is untouched
    float innerRadius = 0;
    float pointerRadius = 0;
    float rangePoint = 50;  // how far the knob's edge may pass the rim

    void UpdateBound() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateAiming(const engine::PointerEvent& event) override;
    void Release() override;
};

// The area over which a release cancels. It shows only while one of its buttons is held.
class SkillCanceller final : public engine::Component {
public:
    std::vector<engine::Ref<UniversalButton>> associateBtns;
    std::vector<engine::Ref<engine::Image>> imgs;
    std::vector<engine::Ref<engine::Text>> texts;
    engine::Color colorActive;  // taken from its own image at the start
    engine::Color colorPressed;
    UniversalButton::ButtonState state = UniversalButton::ButtonState::Active;  // Pressed while a finger is over it
    bool isAnyFingerDown = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void UpdateColor();

    engine::Ref<engine::Image> img;
};
