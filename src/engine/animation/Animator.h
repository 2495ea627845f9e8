#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/NameHash.h"

namespace engine {

struct AnimatorController;
class AnimatorParameters;
class LayerPlayer;

// A state as it plays. The default one stands for none, and has no name or tag.
struct AnimatorStateInfo {
    NameHash name;
    NameHash tag;
    float passes = 0;  // of its clip so far

    bool IsName(NameHash other) const { return !name.IsEmpty() && name == other; }
    bool IsTag(NameHash other) const { return !tag.IsEmpty() && tag == other; }
};

// Runs a controller's state machines on the joints below its object. Each layer takes at most one transition a frame,
// after the frame's OnFrame hooks and routines. Disabling it resets its states and parameters.
// A state that is cut short raises no more events; one that is left at its exit time does until it has faded out.
class Animator final : public Animated {
public:
    // A trigger was set (true), or reset before any transition had taken it (false).
    Event<NameHash, bool> onTriggerChanged;

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    // Starts afresh. Throws when a transition leads to a state that its layer lacks.
    void SetController(std::shared_ptr<const AnimatorController> value);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

    void SetBool(NameHash parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetInteger(NameHash parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(NameHash parameter, float value);
    void SetTrigger(NameHash trigger);
    void ResetTrigger(NameHash trigger);
    bool GetBool(NameHash parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(NameHash parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(NameHash parameter) const;

    // A layer that the controller lacks has weight 0 and no state.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;
    // During a cross-fade the current state is still the one being left, and the next is the one being entered.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;

    // At its next update, goes to the state in the first layer that has one of that name, if any does.
    void Play(NameHash state) { CrossFade(state, 0); }
    void CrossFade(NameHash state, float seconds);

private:
    void OnDisable() override;
    void Advance(float seconds) override;
    void Blend(Skeleton& skeleton) const override;
    void Reset();
    LayerPlayer* FindLayer(int layer) const;

    std::shared_ptr<const AnimatorController> controller;
    std::unique_ptr<AnimatorParameters> parameters;
    std::vector<std::shared_ptr<LayerPlayer>> layers;
    unsigned resetCount = 0;
};

}  // namespace engine
