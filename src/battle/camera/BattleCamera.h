#pragma once

#include "core/Singleton.h"
#include "engine/graphics/FollowRig.h"

// Binds the follow rig on its object to the local hero.
class BattleCamera final : public SceneSingleton<BattleCamera> {
public:
    engine::Ref<engine::FollowRig> followRig;

    // For a map: the limits of the field of view, and the angles to look along, all in degrees.
    void Init(int minSize, int maxSize, engine::Vec3 rotation);
    engine::CameraOffset& GetCameraOffset() const { return object.Require<engine::CameraOffset>(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void SetFollowTarget() { StartRoutine(IESetFollowTarget()); }
    engine::Routine IESetFollowTarget();
};

// Keeps a rig from sinking below the greatest height that it has reached.
class CameraFrezzeY final : public engine::RigExtension {
public:
    void AfterStage(engine::RigStage stage, engine::RigState& state) override;

private:
    float lastYPosition = 0;
};
