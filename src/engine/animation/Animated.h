#pragma once

#include <memory>
#include <string_view>

#include "engine/runtime/Object.h"

namespace engine {

class Skeleton;

// Base of the components that play clips. Time and events run in every frame, but the joints are moved only when
// someone looks: rules that depend on where a joint is ask JointPosition, so that watching a match cannot change it.
class Animated : public Component {
public:
    // A clip's named event.
    Event<std::string_view> onEvent;
    float speed = 1;
    // Keeps playing while the time scale is 0.
    bool unscaledTime = false;

    ~Animated() override;

    // Brings the joints up to date; free when they are.
    void ApplyPose();

protected:
    Animated();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;
    // Blends what is playing into a skeleton that is at rest.
    virtual void Blend(Skeleton& skeleton) const = 0;

    std::unique_ptr<Skeleton> skeleton;
    bool posed = false;
};

// Where a joint is in the world, after posing the figure that it belongs to. Good for any transform.
Vec3 JointPosition(const Transform& joint);
// Poses everything that is playing. Whatever draws the scene or the GUI calls it first.
void PoseAnimators();

}  // namespace engine
