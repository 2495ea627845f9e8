#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// What an update has to tell. It is told only when all layers stand in their new states, since listeners may do
// anything to the animator.
struct AnimatorNotices {
    struct Call {
        StateBehaviour* behaviour;
        void (StateBehaviour::*hook)(Animator&);
    };

    std::vector<const AnimationClip::Cue*> cues;
    std::vector<Call> calls;
};

// One animator's progress through one layer of its controller.
class LayerPlayer {
public:
    float weight = 1;

    explicit LayerPlayer(const AnimatorLayer& layer);

    void Reset();
    // False when the layer has no such state.
    bool RequestState(NameHash name, float fade);
    void Update(float seconds, AnimatorParameters& parameters, AnimatorNotices& notices);
    void Blend(Skeleton& skeleton) const;

    AnimatorStateInfo Current() const;
    AnimatorStateInfo Next() const;

private:
    struct Route {
        const AnimatorTransition* transition;
        std::size_t target;
    };
    struct State {
        const AnimatorState* recipe;
        NameHash name;
        std::vector<Route> routes;  // those from any state first
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };
    struct Playback {
        std::size_t state = 0;
        float fadeLength = 0;
        float fadeTime = 0;
        float time = 0;
        bool cutShort = false;

        float Weight() const { return fadeTime < fadeLength ? fadeTime / fadeLength : 1; }
    };

    std::optional<std::size_t> FindState(NameHash name) const;
    void AddRoutes(std::size_t from);
    void TakeTransition(AnimatorParameters& parameters, AnimatorNotices& notices);
    void Enter(Playback playback, bool cutsShort, AnimatorNotices& notices);
    void DropFadedOut(AnimatorNotices& notices);
    void Notify(const Playback& playback, void (StateBehaviour::*hook)(Animator&), AnimatorNotices& notices) const;
    AnimatorStateInfo Describe(const Playback& playback) const;

    const AnimatorLayer& layer;
    std::vector<State> states;
    std::vector<Playback> playing;  // oldest first; each fades in over those before it
    std::optional<Playback> requested;
    float shownWeight = 1;
    bool entered = false;
};

}  // namespace engine
