/*
 * Holds what animations share: finding the animator, reading its state, waiting for a tagged state
 * to pass, and choosing a run direction from an angle.
 */
#include "units/animation/IAnimation.h"

#include <cmath>

#include "engine/runtime/Clock.h"

namespace {

constexpr float quarterTurn = 90;

}  // namespace

void IAnimation::SetReference() {
    if (!animator) animator = object.GetInChildren<engine::Animator>();
    if (!animator) animator = object.GetInParents<engine::Animator>();
}

engine::AnimatorStateInfo IAnimation::EnteredState() const {
    const engine::AnimatorStateInfo next = animator->NextState();
    // During a transition the state being entered counts. An empty name means that there is none.
    return next.name.IsEmpty() ? animator->CurrentState() : next;
}

engine::Routine IAnimation::IEWaitEndAnimation(engine::NameHash tag, float timeOut, engine::Action onComplete) const {
    // One deadline covers both waits, for the tagged state to begin and for it to end.
    const float timeEnd = engine::GameTime() + timeOut;
    co_await engine::EndOfFrame();
    while (!IsAnimTagHash(tag) && engine::GameTime() < timeEnd) co_await engine::NextFrame();
    while (IsAnimTagHash(tag) && engine::GameTime() < timeEnd) co_await engine::NextFrame();
    // Also called after a timeout, so it does not prove that the animation played.
    if (onComplete) onComplete();
}

void IAnimation::GetTypeRunAnimation(float signedAngle, float angle) {
    const AnimationType sideways = signedAngle < 0 ? AnimationType::RUN_RIGHT : AnimationType::RUN_LEFT;
    const std::array byQuarter{AnimationType::RUN, sideways, AnimationType::RUN_BACK, sideways};
    // 100 degrees rounds to quarter 1, sideways, and 350 to quarter 4, which wraps round to RUN.
    const auto nearestQuarter = static_cast<std::size_t>(std::lround(std::abs(angle) / quarterTurn));
    SetAnimation(byQuarter[nearestQuarter % byQuarter.size()]);
}
