#pragma once

#include "engine/animation/Animator.h"
#include "units/animation/AnimationEventType.h"

// Raises the named events of the clips that play on its object as AnimationEventType values.
class AnimationEventListener final : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Event<AnimationEventType> OnTriggerAnimation;  // loses its listeners when this is disabled

    void SetReference();

private:
    void OnCreate() override;
    void OnDisable() override { OnTriggerAnimation.Clear(); }
    void HandleClipEvent(std::string_view name);
};
