#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/NameHash.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

// A test of one parameter. Parameters need no declaring: each is 0, or false, until it is set.
struct AnimatorCondition {
    enum class Test { Fired, Equal, NotEqual, Greater, Less };
    NameHash parameter;
    Test test = Test::Fired;
    float value = 0;
};

// A way from one state to another. It is taken when all its conditions hold and its exit time, if any, is reached.
struct AnimatorTransition {
    std::string target;
    std::vector<AnimatorCondition> conditions{};
    std::optional<float> exitTime{};
    float fade = 0.1f;
    bool toSelf = true;

    // A trigger stays set until a transition is taken on it.
    AnimatorTransition& OnTrigger(NameHash trigger);
    AnimatorTransition& If(NameHash flag, bool value = true);
    AnimatorTransition& IfEqual(NameHash parameter, int value);
    AnimatorTransition& IfNotEqual(NameHash parameter, int value);
    AnimatorTransition& IfGreater(NameHash parameter, float value);
    AnimatorTransition& IfLess(NameHash parameter, float value);
    // Not before so many passes of the clip have played.
    AnimatorTransition& AtExit(float passes = 1);
    // The length of the cross-fade, in seconds.
    AnimatorTransition& Fade(float seconds);
    // For a transition from any state: it does not restart its target. One that tests no trigger never does.
    AnimatorTransition& NotToSelf();
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // without one the layers below show through
    NameHash tag{};
    float speed = 1;
    NameHash speedParameter{};
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours{};
    std::deque<AnimatorTransition> transitions{};

    AnimatorState& Tag(NameHash value);
    AnimatorState& Speed(float factor);
    // Also multiplies its speed by a float parameter, which then starts at 1.
    AnimatorState& SpeedBy(NameHash parameter);
    // Each animator gets a T of its own, made from copies of the arguments.
    template <class T, class... Args>
    AnimatorState& Behaviour(Args... args) {
        behaviours.emplace_back([args...] { return std::make_unique<T>(args...); });
        return *this;
    }
    // Of the transitions that could be taken, the one added first is.
    AnimatorTransition& To(std::string target);
};

// A state machine. It starts in the state added first.
struct AnimatorLayer {
    float weight = 1;
    // The joints that it moves; when empty, all that its clips key. It overrides the layers before it.
    std::vector<std::string> mask;
    // A layer at weight 0 raises none either way.
    bool raisesEvents = true;
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> anyStateTransitions;

    AnimatorState& AddState(std::string name, ClipPtr clip = nullptr);
    // These are tried before the state's own.
    AnimatorTransition& FromAny(std::string target);
};

// What animators share: layers of states. The references that its functions return stay good while more is added.
//     AnimatorLayer& body = controller->AddLayer();
//     body.AddState("Idle", idle).Tag("Idle").Behaviour<IdleBehaviour>().To("Run").If("Run");
//     body.AddState("Attack1", slash).Tag("Attack").SpeedBy("AttackSpeed").To("Idle").AtExit(0.9f);
//     body.FromAny("Attack1").OnTrigger("Attack1Trigger").If("Dead", false).Fade(0.05f);
struct AnimatorController {
    std::deque<AnimatorLayer> layers;

    AnimatorLayer& AddLayer(float weight = 1);
};

}  // namespace engine
