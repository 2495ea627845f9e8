#pragma once

#include "engine/runtime/Object.h"

namespace engine {
class RigidBody;
}

// Drives the rigid body on its object the way that the local player was aiming, and destroys the object after 2 s. It
// is not pooled and touches nothing.
class ArrowMove final : public engine::Component {
public:
    float speed = 2;

private:
    void OnStart() override;
    void OnFrame() override;
    void Expend() { engine::Destroy(object); }

    engine::Ref<engine::RigidBody> rigidBody;
    engine::Vec3 direction;
};
