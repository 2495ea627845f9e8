/*
 * Turns the events of one finger into a press, an aiming direction and, at the end, an activation
 * or a cancellation. TakeFinger claims the finger, and until Release the drags and lifts of others
 * are ignored. Listeners receive only btnIndex and read the rest from the button, so its fields
 * are set before the events are raised. AnalogStick follows the same path but moves its ring to
 * the touch. SkillCanceller watches its buttons to show or hide itself, while a button measures
 * the finger's distance to it and sets its state.
 */
#include "combat/aiming/UniversalButton.h"

#include "core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

using engine::PointerEvent;
using engine::RectTransform;
using engine::Vec2;

namespace {

constexpr float leastDeflection = 0.01f;  // at which the stick's arrow shows

// The alpha is left to whoever dims a locked button.
void Tint(engine::Image& image, engine::Color color) { image.color = color.WithAlpha(image.color.a); }

void Show(RectTransform* part, bool isShown) {
    if (part) part->object.SetActive(isShown);
}

}  // namespace

void UniversalButton::Init() {
    // The HUD calls this whenever a slot changes, which may be while a finger holds it.
    if (!isFingerDown) {
        ShowAimer(false);
        state = isActive ? ButtonState::Active : ButtonState::Inactive;
    }
    UpdateBound();
    // UpdateColor does nothing until the image has been found here.
    img = object.Get<engine::Image>();
    UpdateColor();
}

void UniversalButton::UpdateBound() {
    // RadiusOf has already halved the width, so a button 200 wide at scale 1 gets 50. A finger
    // that travels farther than this is aiming.
    btnRadius = RadiusOf(engine::RectOf(object)) / 2;
    if (isAimable) aimerRadius = RadiusOf(*aimer);
    if (skillCanceller) cancellerRadius = RadiusOf(*skillCanceller);
    if (debugLog) Log::Info(object.name, " >> ", btnRadius, " = ", engine::RectOf(object).Size().x / 2);
}

void UniversalButton::SetActiveState(bool active) {
    isActive = active;
    UpdateButtonState();
}

void UniversalButton::SetActive(bool active) {
    isActive = active;
    // A pressed button keeps its state; Release picks up the new isActive through
    // UpdateButtonState. SetActiveState, by contrast, overrides even a press.
    if (state != ButtonState::Pressed) state = active ? ButtonState::Active : ButtonState::Inactive;
}

void UniversalButton::UpdateButtonState() {
    state = isActive ? ButtonState::Active : ButtonState::Inactive;
    UpdateColor();
}

void UniversalButton::UpdateColor() {
    if (!img) return;
    // The order must match the values of ButtonState, which serve as the index.
    const engine::Color byState[] = {colorActive, colorInactive, colorPressed};
    Tint(*img, byState[static_cast<int>(state)]);
}

void UniversalButton::SetText(std::string value) {
    if (text) text->text = std::move(value);
}

void UniversalButton::ResetButton() {
    if (state == ButtonState::Pressed) Release();
}

void UniversalButton::OnPointerDown(const PointerEvent& event) {
    // Also turns away a second finger, since a pressed button is no longer Active.
    if (state != ButtonState::Active) return;
    Trace("OnPointerDown - FingerID : ", event);
    TakeFinger(event);
    if (isAimable) {
        ShowAimer(true);
        CenterOn(*pointer, CenterOf(*aimer));
    }
    UpdateSkillCancellerState();
    UpdateColor();
    onPointerDown.Raise(btnIndex);
}

void UniversalButton::TakeFinger(const PointerEvent& event) {
    // The window may have changed its size since the last touch.
    UpdateBound();
    state = ButtonState::Pressed;
    isFingerDown = true;
    fingerId = event.pointerId;
    initialFingerPosition = event.position;
    fingerPosition = event.position;
    isPointerUpOutOfBound = false;
    canActivateSkill = true;
}

void UniversalButton::OnDrag(const PointerEvent& event) {
    if (!isAimable || !IsHeldBy(event)) return;
    const bool isBeginning = draggingFinger != fingerId;
    // The threshold is scaled with the canvas: 10 at a scale of 2 asks for 20. Until it is passed
    // the events are dropped; after that even the smallest movement counts.
    if (isBeginning && glm::distance(initialFingerPosition, event.position) < dragThreshold * ScaleFactor()) return;

    UpdateAiming(event);
    if (isBeginning) {
        Trace("OnBeginDrag - FingerID : ", event);
        draggingFinger = fingerId;
        onBeginDrag.Raise(btnIndex);
    }
    Trace("OnDrag - FingerID : ", event);
    if (debugLog) Log::Info("Aim Value : (", direction.x, ", ", direction.y, ")\tMagnitude : ", glm::length(direction));
    // Set before onDrag is raised, because SkillManager's handler chooses between aiming and
    // hiding the indicator by it.
    isPointerUpOutOfBound = FingerTravel() > btnRadius;
    UpdateSkillCancellerState();
    onDrag.Raise(btnIndex);
}

void UniversalButton::OnEndDrag(const PointerEvent& event) {
    // Compares with draggingFinger rather than fingerId, which Release may have cleared by now.
    if (event.pointerId != draggingFinger) return;
    Trace("OnEndDrag - FingerID : ", event);
    draggingFinger = noFinger;
    onEndDrag.Raise(btnIndex);
}

void UniversalButton::UpdateAiming(const PointerEvent& event) {
    fingerPosition = event.position;
    const Vec2 rawDir = RawDir();
    CenterOn(*pointer, CenterOf(*aimer) + rawDir);
    // RawDir is limited to the ring, so the length is at most 1. With a radius of 100, a finger 50
    // to the right gives (0.5, 0) and one 150 to the right gives (1, 0). A ring without size gives
    // zero instead of a division by zero.
    direction = aimerRadius > 0 ? rawDir / aimerRadius : Vec2{};
}

void UniversalButton::OnPointerUp(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    Trace("OnPointerUp - FingerID : ", event);
    UpdateSkillCancellerState();
    Release();
}

void UniversalButton::Release() {
    fingerId = noFinger;
    isFingerDown = false;
    if (FingerTravel() > btnRadius) {
        isPointerUpOutOfBound = true;
        if (debugLog) Log::Info("isPointerUpOutOfBound : ", isPointerUpOutOfBound);
    }
    ShowAimer(false);
    // The state leaves Pressed before the events go out, so a listener finds the button already
    // free.
    UpdateButtonState();
    // Without a listener for the activation, the release is reported as cancelled.
    const bool activates = canActivateSkill && onActivateSkill.Count() > 0;
    (activates ? onActivateSkill : onCancelSkill).Raise(btnIndex);
    // Must follow the activation: SkillManager clears its aim on this event.
    onPointerUp.Raise(btnIndex);
    UpdateColor();
}

// A button that is switched off hears of no release, and would stay pressed for good.
void UniversalButton::OnDisable() {
    // Set before ResetButton, so that the forced release raises the cancel event and casts
    // nothing.
    canActivateSkill = false;
    draggingFinger = noFinger;
    ResetButton();
}

void UniversalButton::UpdateSkillCancellerState() {
    if (!skillCanceller) return;
    // Inside the canceller's circle the release is disarmed, and moving out arms it again. The
    // edge itself counts as outside.
    canActivateSkill = glm::distance(fingerPosition, CenterOf(*skillCanceller)) >= cancellerRadius;
    skillCanceller->object.Require<SkillCanceller>().state =
        canActivateSkill ? ButtonState::Active : ButtonState::Pressed;
}

void UniversalButton::ShowAimer(bool isShown) {
    Show(aimer, isShown);
    Show(pointer, isShown);
}

bool UniversalButton::IsHeldBy(const PointerEvent& event) const {
    return state == ButtonState::Pressed && event.pointerId == fingerId;
}

Vec2 UniversalButton::RawDir() const { return engine::ClampLength(fingerPosition - CenterOf(*aimer), aimerRadius); }

float UniversalButton::ScaleFactor() const {
    const engine::Canvas* canvas = engine::Canvas::RootOf(object);
    return canvas ? canvas->ScaleFactor() : 1;
}

// Half the width in screen scale: 200 wide at a scale of 1.5 gives 150. Without a canvas the scale
// is 1.
float UniversalButton::RadiusOf(const RectTransform& rectangle) const { return rectangle.Size().x / 2 * ScaleFactor(); }

Vec2 UniversalButton::CenterOf(const RectTransform& rectangle) { return Vec2{rectangle.transform.Position()}; }

void UniversalButton::CenterOn(RectTransform& rectangle, Vec2 point) { rectangle.transform.SetPosition({point, 0}); }

void UniversalButton::Trace(std::string_view what, const PointerEvent& event) const {
    if (debugLog) Log::Info("[", object.name, "] ", what, event.pointerId);
}

void AnalogStick::OnCreate() {
    isAimable = true;
    // No distance is below zero, so the very first drag event moves the stick.
    dragThreshold = 0;
    UniversalButton::OnCreate();
    Show(directionalPointer, false);
}

void AnalogStick::OnStart() { Show(pointer, true); }

void AnalogStick::UpdateBound() {
    UniversalButton::UpdateBound();
    innerRadius = RadiusOf(*dpadInner);
    pointerRadius = RadiusOf(*pointer);
}

void AnalogStick::OnPointerDown(const PointerEvent& event) {
    if (state != ButtonState::Active) return;
    Trace("OnPointerDown : ", event);
    TakeFinger(event);

    const Vec2 toRest = CenterOf(*dpadInner) - fingerPosition;
    Vec2 ring = fingerPosition;
    // A touch within the inner radius gets the ring right under it. A farther one has the ring
    // pulled back toward the rest position by up to its radius. With the rest at (300, 300), an
    // inner radius of 50 and a ring of 100, a touch at (500, 300) puts the ring at (400, 300), so
    // the stick starts fully to the right.
    if (glm::length(toRest) > innerRadius) ring += engine::ClampLength(toRest, aimerRadius);
    // Keeps the ring's lower edge from falling below zero: with a radius of 100, a centre at 60 is
    // raised to 100.
    ring.y = std::max(ring.y, aimerRadius);

    ShowAimer(true);
    CenterOn(*aimer, ring);
    Show(dpadCosmetic, false);
    // Has to follow the placing of the ring, from whose centre the direction is measured.
    UpdateAiming(event);
    onPointerDown.Raise(btnIndex);
}

void AnalogStick::UpdateAiming(const PointerEvent& event) {
    UniversalButton::UpdateAiming(event);
    const Vec2 center = CenterOf(*aimer);
    // Places the knob again, with its own limit: a ring of 100, a knob of 30 and a rangePoint of
    // 10 let it move 80. The direction still uses the full 100.
    CenterOn(*pointer, center + engine::ClampLength(RawDir(), aimerRadius - pointerRadius + rangePoint));

    const bool isDeflected = glm::length(direction) > leastDeflection;
    Show(directionalPointer, isDeflected);
    if (!isDeflected) return;
    CenterOn(*directionalPointer, center + engine::Normalized(direction) * aimerRadius);
    directionalPointer->transform.SetLocalEulerAngles({0, 0, -engine::Heading(DirectionXZ())});
}

void AnalogStick::Release() {
    UniversalButton::Release();
    Show(directionalPointer, false);
    Show(dpadCosmetic, true);
    // The release above hides the knob together with the ring, but a stick at rest shows it,
    // centred on dpadInner.
    Show(pointer, true);
    CenterOn(*pointer, CenterOf(*dpadInner));
}

void SkillCanceller::OnStart() {
    state = UniversalButton::ButtonState::Active;
    img = object.Require<engine::Image>();
    // The colour laid out in the scene becomes the one to return to after a press.
    colorActive = img->color;
}

void SkillCanceller::OnFrame() {
    isAnyFingerDown =
        std::ranges::any_of(associateBtns, [](const UniversalButton* button) { return button->isFingerDown; });
    for (engine::Image* image : imgs) image->SetEnabled(isAnyFingerDown);
    for (engine::Text* label : texts) label->SetEnabled(isAnyFingerDown);
    UpdateColor();
}

void SkillCanceller::UpdateColor() {
    using enum UniversalButton::ButtonState;
    // Inactive leaves the colour as it was. The other two states come from the buttons'
    // UpdateSkillCancellerState, apart from the Active set at the start.
    if (state != Inactive) img->color = state == Pressed ? colorPressed : colorActive;
}
