/*
 * Translates the event names in animation clips into AnimationEventType values and raises them to
 * its listeners.
 */
#include "units/animation/AnimationEventListener.h"

#include "engine/runtime/Enum.h"

void AnimationEventListener::SetReference() {
    if (!animator) animator = object.Get<engine::Animator>();
}

void AnimationEventListener::OnCreate() { animator->onEvent.Add(this, &AnimationEventListener::HandleClipEvent); }

void AnimationEventListener::HandleClipEvent(std::string_view name) {
    if (name == "ActivateEffect" || name == "ActivateAdditionalEffect") {
        // These two names are no enumerators, so they are caught before the parse.
        OnTriggerAnimation.Raise(AnimationEventType::None);
    } else if (const auto eventType = engine::ParseEnum<AnimationEventType>(name)) {
        // A name that does not parse is dropped silently.
        OnTriggerAnimation.Raise(*eventType);
    }
}
