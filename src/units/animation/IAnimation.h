#pragma once

#include "core/GameTypes.h"
#include "engine/animation/Animator.h"

// Turns a unit's animation requests into its animator's parameters.
class IAnimation : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    // The last request taken, which need not be what is playing.
    virtual AnimationType GetAnimationType() const = 0;
    virtual void SetAnimation(AnimationType request) = 0;
    void SetReference();

    void Play(engine::NameHash state) { animator->Play(state); }
    void SetTrigger(engine::NameHash trigger) { animator->SetTrigger(trigger); }
    void ResetTrigger(engine::NameHash trigger) { animator->ResetTrigger(trigger); }
    void SetInteger(engine::NameHash parameter, int value) { animator->SetInteger(parameter, value); }
    void SetFloat(engine::NameHash parameter, float value) { animator->SetFloat(parameter, value); }
    void SetBool(engine::NameHash parameter, bool value) { animator->SetBool(parameter, value); }
    bool GetBool(engine::NameHash parameter) const { return animator->GetBool(parameter); }
    int GetInteger(engine::NameHash parameter) const { return animator->GetInteger(parameter); }
    void SetLayerWeight(int layer, int weight) { animator->SetLayerWeight(layer, static_cast<float>(weight)); }

    // The state that plays, which from the start of a cross-fade is the one being entered.
    engine::AnimatorStateInfo EnteredState() const;
    bool IsAnimTagHash(engine::NameHash tag) const { return EnteredState().IsTag(tag); }
    // Of the state that the layer is fading to.
    bool IsTag(engine::NameHash tag, int layer) const { return animator->NextState(layer).IsTag(tag); }
    bool IsName(engine::NameHash name, int layer) const { return animator->NextState(layer).IsName(name); }

    // Calls back once a state with the tag has been entered and left, or after timeOut seconds in all. For a component
    // of the same unit to start.
    engine::Routine IEWaitEndAnimation(engine::NameHash tag, float timeOut, engine::Action onComplete) const;

    // Requests the run that suits the angle from the way of moving to the facing.
    void GetTypeRunAnimation(float signedAngle, float angle);
};
