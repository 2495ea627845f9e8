#include "engine/graphics/FollowRig.h"

#include "engine/graphics/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Phase.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

// What is left of a gap after one damping time.
constexpr float dampedResidue = 0.01f;
// Keeps the dead zone's depth on the ground finite for a camera that looks nearly level.
constexpr float leastPitchSine = 0.2f;

float Damped(float gap, float dampingTime, float seconds) {
    return dampingTime > 0 ? gap * (1 - std::pow(dampedResidue, seconds / dampingTime)) : gap;
}

float Beyond(float value, float limit) { return value - std::clamp(value, -limit, limit); }

}  // namespace

// Updates an App's enabled rigs.
class RigSystem {
public:
    std::vector<FollowRig*> rigs;

    RigSystem() {
        OnPhase(Phase::Camera, [this] {
            for (std::size_t i = 0; i < rigs.size(); ++i) rigs[i]->Update(UnscaledDeltaTime());
        });
    }
};

void CameraOffset::AfterStage(RigStage stage, RigState& state) {
    if (stage == RigStage::Aim) state.positionCorrection += state.rotation * offset;
}

void FollowRig::OnEnable() {
    focusedOn = nullptr;
    Slot<RigSystem>().rigs.push_back(this);
}

void FollowRig::OnDisable() { std::erase(Slot<RigSystem>().rigs, this); }

void FollowRig::Update(float seconds) {
    RigState state{transform.Position(), transform.Rotation(), {}, fieldOfView};
    if (follow) {
        MoveFocus(seconds);
        state.rawPosition = focus - transform.Forward() * distance;
    }
    RunExtensions(RigStage::Body, state);
    transform.SetPosition(state.rawPosition);

    if (lookAt) {
        // Aiming as far off the target as the body lags keeps the view from swinging while the target walks.
        const Vec3 lag = follow ? focus - follow->Position() : targetOffset;
        const Vec3 sight = lookAt->Position() + lag - state.rawPosition;
        if (Flat(sight) != Vec3{}) state.rotation = LookRotation(sight);
    }
    RunExtensions(RigStage::Aim, state);
    RunExtensions(RigStage::Finalize, state);

    if (Camera* carried = camera ? camera.Get() : Camera::Main()) {
        carried->transform.SetPosition(state.rawPosition + state.positionCorrection);
        carried->transform.SetRotation(state.rotation);
        carried->lens.fieldOfView = state.fieldOfView;
    }
}

void FollowRig::MoveFocus(float seconds) {
    const Vec3 target = follow->Position() + targetOffset;
    if (std::exchange(focusedOn, follow) != follow) focus = target;
    const Vec3 gap = BeyondDeadZone(target - focus);
    for (int axis = 0; axis < 3; ++axis) focus[axis] += Damped(gap[axis], damping[axis], seconds);
}

// The dead zone is laid on the ground, so that a target that walks never changes the camera's height.
Vec3 FollowRig::BeyondDeadZone(Vec3 offset) const {
    const float halfHeight = distance * std::tan(Radians(fieldOfView) / 2);
    const float halfWidth = halfHeight * GetScreen().Aspect();
    const float halfDepth = halfHeight / std::max(std::abs(transform.Forward().y), leastPitchSine);

    const Quat heading = Euler(0, Heading(transform.Forward()), 0);
    Vec3 local = glm::conjugate(heading) * offset;
    local.x = Beyond(local.x, halfWidth * std::max(deadZoneWidth, 0.0f));
    local.z = Beyond(local.z, halfDepth * std::max(deadZoneHeight, 0.0f));
    return heading * local;
}

void FollowRig::RunExtensions(RigStage stage, RigState& state) {
    for (RigExtension* extension : object.GetAll<RigExtension>()) {
        if (extension->IsActiveAndEnabled()) extension->AfterStage(stage, state);
    }
}

}  // namespace engine
