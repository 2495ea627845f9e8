#pragma once

#include "engine/runtime/Object.h"

namespace engine {

class Camera;

// The steps by which a rig works out its camera: where it stands, where it looks, and last touches.
enum class RigStage { Body, Aim, Finalize };

struct RigState {
    Vec3 rawPosition;
    Quat rotation;
    Vec3 positionCorrection;  // added at the end, so that it does not change the aim
    float fieldOfView = 0;
};

// A component on a rig's object that may change the state after each stage.
class RigExtension : public Component {
public:
    virtual void AfterStage(RigStage stage, RigState& state) = 0;
};

// Shifts the camera along its own axes once it is aimed: z moves it closer.
class CameraOffset final : public RigExtension {
public:
    Vec3 offset;

    void AfterStage(RigStage stage, RigState& state) override;
};

// Carries a camera after a target, viewing it along the rotation of the rig's own object. It runs after OnLateFrame on
// unscaled time, so it goes on in a pause, and it cuts straight to a new target.
class FollowRig final : public Component {
public:
    // On another object than the rig's; the main camera when not set.
    Ref<Camera> camera;
    Ref<Transform> follow;
    // The camera turns to keep this framed as the followed target would be.
    Ref<Transform> lookAt;
    Vec3 targetOffset;  // from either target to the point that is framed, in the world
    float distance = 20;
    float fieldOfView = 40;  // vertical, in degrees
    // Seconds to all but catch up, along each axis of the world.
    Vec3 damping{0.5f, 2, 0.5f};
    // The share of the view's width and height, about its centre, in which the target moves without the camera.
    float deadZoneWidth = 0;
    float deadZoneHeight = 0;

private:
    friend class RigSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float seconds);
    void MoveFocus(float seconds);
    Vec3 BeyondDeadZone(Vec3 offset) const;
    void RunExtensions(RigStage stage, RigState& state);

    Vec3 focus;  // the point at the centre of the view
    Ref<Transform> focusedOn;
};

}  // namespace engine
