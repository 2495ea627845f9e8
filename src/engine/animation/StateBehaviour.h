#pragma once

namespace engine {

class Animator;

// Code that runs while an animator is in a state: from the start of the fade into it to the end of the fade out.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    // These three in turn, in every frame between entering and leaving.
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateMove(Animator&) {}
    virtual void OnStateIK(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

}  // namespace engine
