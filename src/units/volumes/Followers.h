#pragma once

#include "engine/runtime/Object.h"

// Takes the rotation, local scale and position of another transform, every frame.
class FollowParent final : public engine::Component {
public:
    engine::Ref<engine::Transform> parent;

private:
    void OnFrame() override;
};

// Spins its object about the vertical axis, once in 3.6 s.
class Rotate final : public engine::Component {
private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vec3 angle;
};
