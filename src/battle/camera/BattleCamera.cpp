/*
 * Points the follow rig at the local hero, shortly after the start and as soon as that hero
 * exists, and fits the rig's view to the map. A separate extension holds the rig's height at its
 * highest value so far.
 */
#include "battle/camera/BattleCamera.h"

#include "core/GamePlayUtility.h"
#include "core/InvokeUtility.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

namespace {

constexpr float secondsUntilFollowing = 0.1f;
constexpr int battleFrameRate = 50;

}  // namespace

void BattleCamera::Init(int minSize, int maxSize, engine::Vec3 rotation) {
    // With limits of 40 and 60, a field of view of 70 becomes 60. The lower limit must not exceed
    // the upper one.
    followRig->fieldOfView =
        std::clamp(followRig->fieldOfView, static_cast<float>(minSize), static_cast<float>(maxSize));
    GamePlayUtility::SetRotation(transform, rotation);
}

void BattleCamera::OnCreate() {
    SceneSingleton::OnCreate();
    followRig = object.Require<engine::FollowRig>();
}

void BattleCamera::OnStart() {
    InvokeUtility::Invoke(this, &BattleCamera::SetFollowTarget, secondsUntilFollowing);
    engine::GetClock().targetFrameRate = battleFrameRate;
}

// Checks once a frame until there is a hero, then binds the rig a single time.
engine::Routine BattleCamera::IESetFollowTarget() {
    while (!UnitManager::LocalHero()) co_await engine::NextFrame();
    followRig->follow = UnitManager::LocalHero()->transform;
    followRig->lookAt = followRig->follow;
}

void CameraFrezzeY::AfterStage(engine::RigStage stage, engine::RigState& state) {
    if (stage != engine::RigStage::Body) return;
    // Heights of 2, 5 and 3 come out as 2, 5 and 5. The mark starts at 0, so negative heights are
    // lifted to 0.
    lastYPosition = std::max(lastYPosition, state.rawPosition.y);
    state.rawPosition.y = lastYPosition;
}
