/*
 * Plays one layer's state machine as a list of playbacks, each fading in over the older ones.
 * Update takes at most one transition, moves the clocks, gathers cues and drops playbacks that are
 * fully covered; Blend mixes those that remain. The newest playback decides which routes are
 * tried. States and routes point into the controller's layer, which must therefore outlive the
 * player. Behaviours are not called here: their hooks are queued in the notices for the animator.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/Skeleton.h"

namespace engine {
namespace {

// A layer's weight takes effect at once, but the joints follow it over this many seconds, so that limbs do not snap.
constexpr float weightEaseSeconds = 0.1f;

bool IsTrigger(const AnimatorCondition& condition) { return condition.test == AnimatorCondition::Test::Fired; }

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : layer(layer) {
    for (const AnimatorState& recipe : layer.states) {
        State& state = states.emplace_back(State{&recipe, recipe.name});
        for (const auto& makeBehaviour : recipe.behaviours) state.behaviours.push_back(makeBehaviour());
    }
    // Routes hold the index of their target, which may be a later state, so all states must exist
    // first.
    for (std::size_t i = 0; i < states.size(); ++i) AddRoutes(i);
    Reset();
}

void LayerPlayer::AddRoutes(std::size_t from) {
    const auto routeOf = [this](const AnimatorTransition& transition) {
        const std::optional<std::size_t> target = FindState(transition.target);
        if (!target)
            throw std::invalid_argument("a transition leads to the unknown state \"" + transition.target + '"');
        return Route{&transition, *target};
    };
    State& state = states[from];
    for (const AnimatorTransition& transition : layer.anyStateTransitions) {
        const Route route = routeOf(transition);
        // A trigger is used up when taken, so it restarts the state once. A plain flag would go on
        // holding and restart it every frame, so such a route is left out.
        const bool restarts = transition.toSelf && std::ranges::any_of(transition.conditions, IsTrigger);
        if (route.target != from || restarts) state.routes.push_back(route);
    }
    for (const AnimatorTransition& transition : state.recipe->transitions) state.routes.push_back(routeOf(transition));
}

std::optional<std::size_t> LayerPlayer::FindState(NameHash name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) return {};
    return static_cast<std::size_t>(found - states.begin());
}

void LayerPlayer::Reset() {
    weight = shownWeight = layer.weight;
    // A layer without states plays nothing, and Update then returns at once.
    playing.assign(states.empty() ? 0 : 1, Playback{});
    requested.reset();
    // The next Update announces the first state again. Those that were playing get no OnStateExit.
    entered = false;
}

bool LayerPlayer::RequestState(NameHash name, float fade) {
    const std::optional<std::size_t> state = FindState(name);
    // A second request before the next update replaces the first.
    if (state) requested = Playback{*state, fade};
    return state.has_value();
}

void LayerPlayer::Update(float seconds, AnimatorParameters& parameters, AnimatorNotices& notices) {
    if (playing.empty()) return;
    // Comes before the transition, so that a first state left in the same update is still entered
    // before it is exited.
    if (!std::exchange(entered, true)) Notify(playing.front(), &StateBehaviour::OnStateEnter, notices);
    TakeTransition(parameters, notices);

    shownWeight = MoveTowards(shownWeight, weight, seconds / weightEaseSeconds);
    // Includes a state entered just now: with a fade of 0.1 seconds and a frame of 0.02 it already
    // shows at 0.2.
    for (Playback& playback : playing) {
        const AnimatorState& state = *states[playback.state].recipe;
        const float factor = state.speedParameter.IsEmpty() ? 1 : parameters.Get(state.speedParameter);
        const float before = playback.time;
        // Kept from going negative, so that time never runs back. The fade below ignores the
        // speed.
        playback.time += seconds * std::max(0.0f, state.speed * factor);
        playback.fadeTime += seconds;
        // Tests the weight that was set, not the eased one, so a layer set to 0 falls silent while
        // its joints still ease out.
        if (state.clip && layer.raisesEvents && weight > 0 && !playback.cutShort) {
            state.clip->CollectCues(before, playback.time, notices.cues);
        }
    }
    DropFadedOut(notices);

    for (const Playback& playback : playing) {
        Notify(playback, &StateBehaviour::OnStateUpdate, notices);
        Notify(playback, &StateBehaviour::OnStateMove, notices);
        Notify(playback, &StateBehaviour::OnStateIK, notices);
    }
}

void LayerPlayer::TakeTransition(AnimatorParameters& parameters, AnimatorNotices& notices) {
    // A request needs no conditions and uses up this frame's one transition.
    if (requested) return Enter(*std::exchange(requested, {}), true, notices);

    // The clocks have not moved yet, so an exit time is judged by where the last update ended.
    const float passes = Describe(playing.back()).passes;
    const auto holds = [&](const AnimatorCondition& condition) { return parameters.Holds(condition); };
    // Tried even in mid-fade, so three or more playbacks can overlap.
    for (const Route& route : states[playing.back().state].routes) {
        const AnimatorTransition& transition = *route.transition;
        if (passes < transition.exitTime.value_or(0) || !std::ranges::all_of(transition.conditions, holds)) continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            if (IsTrigger(condition)) parameters.MarkUsed(condition.parameter);
        }
        // Only a transition without an exit time silences the cues of the states it leaves.
        return Enter({route.target, transition.fade}, !transition.exitTime, notices);
    }
}

void LayerPlayer::Enter(Playback playback, bool cutsShort, AnimatorNotices& notices) {
    for (Playback& earlier : playing) earlier.cutShort |= cutsShort;
    playing.push_back(playback);
    // Without a fade the old state is left before the new one is entered.
    DropFadedOut(notices);
    Notify(playback, &StateBehaviour::OnStateEnter, notices);
}

void LayerPlayer::DropFadedOut(AnimatorNotices& notices) {
    // Goes back from the newest to the nearest playback at full weight, which hides all before it:
    // of weights 1, 1 and 0.4 only the first is dropped. There must be at least one playback.
    auto oldestSeen = std::prev(playing.end());
    while (oldestSeen != playing.begin() && oldestSeen->Weight() < 1) --oldestSeen;
    for (auto left = playing.begin(); left != oldestSeen; ++left) Notify(*left, &StateBehaviour::OnStateExit, notices);
    playing.erase(playing.begin(), oldestSeen);
}

void LayerPlayer::Notify(const Playback& playback, void (StateBehaviour::*hook)(Animator&),
                         AnimatorNotices& notices) const {
    for (const auto& behaviour : states[playback.state].behaviours) notices.calls.push_back({behaviour.get(), hook});
}

void LayerPlayer::Blend(Skeleton& skeleton) const {
    // Uses the eased weight, so a layer set to 0 is still mixed until it has eased out.
    if (shownWeight <= 0) return;
    for (const Playback& playback : playing) {
        skeleton.MixClip(states[playback.state].recipe->clip, playback.time, playback.Weight());
    }
    skeleton.CloseLayer(shownWeight, layer.mask);
}

AnimatorStateInfo LayerPlayer::Current() const {
    if (playing.empty()) return {};
    // With three playing, the middle one is current and the newest is next; the oldest is not
    // reported.
    return Describe(playing.size() > 1 ? playing[playing.size() - 2] : playing.front());
}

AnimatorStateInfo LayerPlayer::Next() const {
    return playing.size() > 1 ? Describe(playing.back()) : AnimatorStateInfo{};
}

AnimatorStateInfo LayerPlayer::Describe(const Playback& playback) const {
    const State& state = states[playback.state];
    const ClipPtr& clip = state.recipe->clip;
    // A state without a clip counts as one second long.
    const float length = clip && clip->length > 0 ? clip->length : 1;
    // Time is not wrapped, so 3 seconds into a looping clip of 2 gives 1.5 passes.
    return {state.name, state.recipe->tag, playback.time / length};
}

}  // namespace engine
