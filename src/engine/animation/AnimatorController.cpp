/*
 * Fills in layers, states and transitions through chained calls. Settings return the object they
 * were called on, while AddLayer, AddState, FromAny and To return the new element. Targets stay
 * plain text until a LayerPlayer looks them up, so a transition may name a state that is added
 * later.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {
namespace {

using Test = AnimatorCondition::Test;

// Conditions add up, as all must hold: above 1 and below 3 accepts 2 but not 3.
AnimatorTransition& Require(AnimatorTransition& transition, AnimatorCondition condition) {
    transition.conditions.push_back(condition);
    return transition;
}

}  // namespace

AnimatorTransition& AnimatorTransition::OnTrigger(NameHash trigger) { return Require(*this, {trigger, Test::Fired}); }

AnimatorTransition& AnimatorTransition::If(NameHash flag, bool value) {
    // Any value but 0 counts as true, and a flag that was never set passes the test for false.
    return Require(*this, {flag, value ? Test::NotEqual : Test::Equal, 0});
}

AnimatorTransition& AnimatorTransition::IfEqual(NameHash parameter, int value) {
    // SetInteger makes the same cast, so equal integers compare equal.
    return Require(*this, {parameter, Test::Equal, static_cast<float>(value)});
}

AnimatorTransition& AnimatorTransition::IfNotEqual(NameHash parameter, int value) {
    return Require(*this, {parameter, Test::NotEqual, static_cast<float>(value)});
}

AnimatorTransition& AnimatorTransition::IfGreater(NameHash parameter, float value) {
    return Require(*this, {parameter, Test::Greater, value});
}

AnimatorTransition& AnimatorTransition::IfLess(NameHash parameter, float value) {
    return Require(*this, {parameter, Test::Less, value});
}

AnimatorTransition& AnimatorTransition::AtExit(float passes) {
    // With 0.9 a clip of 2 seconds at speed 1 can be left from 1.8 seconds on.
    exitTime = passes;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    fade = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::NotToSelf() {
    toSelf = false;
    return *this;
}

AnimatorState& AnimatorState::Tag(NameHash value) {
    tag = value;
    return *this;
}

AnimatorState& AnimatorState::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimatorState& AnimatorState::SpeedBy(NameHash parameter) {
    speedParameter = parameter;
    return *this;
}

AnimatorTransition& AnimatorState::To(std::string target) {
    // Calls chained after this one set up the transition, so a second way out has to start from
    // the state again.
    return transitions.emplace_back(AnimatorTransition{std::move(target)});
}

AnimatorState& AnimatorLayer::AddState(std::string name, ClipPtr clip) {
    return states.emplace_back(AnimatorState{std::move(name), std::move(clip)});
}

AnimatorTransition& AnimatorLayer::FromAny(std::string target) {
    return anyStateTransitions.emplace_back(AnimatorTransition{std::move(target)});
}

AnimatorLayer& AnimatorController::AddLayer(float weight) {
    AnimatorLayer& layer = layers.emplace_back();
    layer.weight = weight;
    return layer;
}

}  // namespace engine
