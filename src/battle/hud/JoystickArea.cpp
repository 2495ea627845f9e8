/*
 * Turns one finger's drag into a deflection, and that into a move order for the hero on each
 * frame. The pointer callbacks only record the finger, its origin and the deflection, which
 * OnFrame then applies. A lifted finger and a disabled component both end in Release, which stops
 * the hero.
 */
#include "battle/hud/JoystickArea.h"

#include "battle/BattleManager.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

namespace {

constexpr float moveTargetDistance = 30;  // ahead of the hero, at full deflection
constexpr float glideRate = 10;

}  // namespace

void JoystickArea::Init() { SetPlayer(UnitManager::LocalHero()); }

void JoystickArea::SetPlayer(DynamicUnit* hero) {
    if (player) player->isSelectByControl = false;
    player = hero;
    if (player) player->isSelectByControl = true;
}

void JoystickArea::OnPointerDown(const engine::PointerEvent& event) {
    // The first finger keeps the stick, and others are ignored until it lifts.
    if (finger) return;
    finger = event.pointerId;
    dragOrigin = event.position;
}

void JoystickArea::OnDrag(const engine::PointerEvent& event) {
    // With a radius of 100, a drag of (30, 40) gives (0.3, 0.4), while (150, 0) is cut to (1, 0).
    if (event.pointerId == finger) value = engine::ClampLength((event.position - dragOrigin) / Radius(), 1);
}

void JoystickArea::OnPointerUp(const engine::PointerEvent& event) {
    if (event.pointerId == finger) Release();
}

void JoystickArea::Release() {
    value = {};
    // Takes the finger and tests it in one step, so disabling an untouched stick gives the hero no
    // orders.
    if (!std::exchange(finger, std::nullopt) || !player) return;
    player->StopMoveNormal();
    // Only a moving hero is sent to idle, so that another state is not cut short.
    if (player->GetStateType() == StateType::Move) player->DoIdle();
    player->SetAnimation(AnimationType::HOLD_RUN_FALSE);
}

void JoystickArea::OnFrame() {
    if (!player || !BattleManager::Instance()) return;
    PlaceStick();
    const bool isDeflected = value != engine::Vec2{};
    player->SetAnimation(isDeflected ? AnimationType::HOLD_RUN : AnimationType::HOLD_RUN_FALSE);
    // The stick's y becomes the world's z: (0, 0.5) aims 15 units ahead along z. The target is
    // taken anew from the hero's position on each frame, so it stays ahead.
    if (isDeflected) player->DoMoveJoytick(player->Position() + engine::Vec3{value.x, 0, value.y} * moveTargetDistance);
}

void JoystickArea::PlaceStick() {
    if (finger) {
        joystickOuter->SetPosition({dragOrigin, 0});
        joystickInner->SetPosition({dragOrigin + value * Radius(), 0});
        return;
    }
    // Unscaled, so the stick also glides home while the battle is paused. A frame of 0.02 seconds
    // gives a share of 0.2.
    const float share = glideRate * engine::UnscaledDeltaTime();
    for (engine::Transform* part : {joystickOuter.Get(), joystickInner.Get()}) {
        part->SetLocalPosition(engine::Lerp(part->LocalPosition(), defaultInnerPos->LocalPosition(), share));
    }
}
