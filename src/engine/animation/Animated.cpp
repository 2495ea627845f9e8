#include "engine/animation/Animated.h"

#include "engine/animation/Skeleton.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Phase.h"
#include "engine/runtime/Slot.h"

namespace engine {

// Advances an App's enabled animators, in the order in which they were enabled.
class AnimationSystem {
public:
    std::vector<Ref<Animated>> playing;

    AnimationSystem() {
        OnPhase(Phase::Animation, [this] { Update(); });
    }

    void Look() {
        watched = true;
        PoseAll();
    }

private:
    void Update() {
        // Over a copy: an event may switch animators on and off.
        updating = playing;
        for (Animated* animated : updating) {
            if (!animated || !animated->IsActiveAndEnabled()) continue;
            const float seconds = animated->unscaledTime ? UnscaledDeltaTime() : DeltaTime();
            animated->posed = false;
            Guarded([&] { animated->Advance(seconds * std::max(animated->speed, 0.0f)); });
        }
        // While frames are being drawn, pose early, so that what trails a joint is not a frame behind it.
        if (std::exchange(watched, false)) PoseAll();
    }

    void PoseAll() {
        for (Animated* animated : playing) animated->ApplyPose();
    }

    std::vector<Ref<Animated>> updating;
    bool watched = false;
};

Animated::Animated() : skeleton(std::make_unique<Skeleton>(object)) {}

Animated::~Animated() = default;

void Animated::OnEnable() {
    posed = false;
    Slot<AnimationSystem>().playing.emplace_back(this);
}

void Animated::OnDisable() { std::erase(Slot<AnimationSystem>().playing, Ref<Animated>(this)); }

void Animated::ApplyPose() {
    if (std::exchange(posed, true)) return;
    Blend(*skeleton);
    skeleton->Write();
}

Vec3 JointPosition(const Transform& joint) {
    for (const Object* object = &joint.object; object; object = object->Parent()) {
        Animated* animated = object->Get<Animated>();
        if (animated && animated->IsActiveAndEnabled()) animated->ApplyPose();
    }
    return joint.Position();
}

void PoseAnimators() { Slot<AnimationSystem>().Look(); }

}  // namespace engine
