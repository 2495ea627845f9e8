/*
 * Copies an animator's state from the controlling client to the others. Triggers are noted when
 * they change and floats are compared at each packet; both then stay in the stream for a few
 * packets through a repeat counter. The receiver checks a whole packet before it applies any of
 * it. Parameters travel by their place in the list, so every client must declare them in the same
 * order.
 */
#include "engine/rooms/client/AnimatorView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/runtime/Object.h"

// A packet is one int with a bit for each bool, then for each parameter with news its index as a byte and its state.
namespace engine {
namespace {

// One less than the bits of an int, which leaves its sign bit unused.
constexpr std::size_t maxBools = 31;
// Three of the four may be lost and the change still arrives.
constexpr int packetsPerChange = 4;
constexpr unsigned packetsPerRefresh = 32;  // of the floats, for those who joined late or lost a long run of packets

}  // namespace

AnimatorView& AnimatorView::Bool(NameHash name) {
    if (bools.size() == maxBools) throw std::length_error("an AnimatorView has too many bools");
    bools.push_back(name);
    return *this;
}

AnimatorView& AnimatorView::Float(NameHash name, float least, float most) {
    parameters.push_back({.name = name, .least = least, .most = most});
    return *this;
}

AnimatorView& AnimatorView::Trigger(NameHash name) {
    parameters.push_back({.name = name, .isTrigger = true});
    return *this;
}

void AnimatorView::OnCreate() {
    if (!animator) animator = object.GetInChildren<Animator>(Search::All);
    animator->onTriggerChanged.Add(this, &AnimatorView::NoteTrigger);
}

void AnimatorView::NoteTrigger(NameHash name, bool isSet) {
    const auto trigger = std::ranges::find(parameters, name, &Parameter::name);
    // Only the controller counts, so a trigger that Apply sets on a copy leaves the received count
    // as it is.
    if (trigger == parameters.end() || !trigger->isTrigger || !View().IsMine()) return;
    // The count is a byte and wraps from 255 to 0. That zero still differs from a trigger taken
    // back, which travels as a bool.
    trigger->state = isSet ? NetValue(++trigger->timesSet) : NetValue(false);
    trigger->repeatsLeft = packetsPerChange;
}

void AnimatorView::NoteFloat(Parameter& parameter) {
    // Clamped because a receiver drops the entire packet for one float outside its range.
    const NetValue state = std::clamp(animator->GetFloat(parameter.name), parameter.least, parameter.most);
    if (state != parameter.state) {
        parameter.state = state;
        parameter.repeatsLeft = packetsPerChange;
    } else if (packetsWritten % packetsPerRefresh == 0) {
        // A refresh needs one packet, but must not cut short the repeats of a recent change.
        parameter.repeatsLeft = std::max(parameter.repeatsLeft, 1);
    }
}

NetValues AnimatorView::WriteStream() {
    int bits = 0;
    // With the first and third bools true, the bits are 1 + 4 = 5.
    for (std::size_t bit = 0; bit < bools.size(); ++bit) bits |= (animator->GetBool(bools[bit]) ? 1 : 0) << bit;
    NetValues values{bits};
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        Parameter& parameter = parameters[index];
        if (!parameter.isTrigger) NoteFloat(parameter);
        if (parameter.repeatsLeft == 0) continue;
        --parameter.repeatsLeft;
        values.emplace_back(static_cast<std::uint8_t>(index));
        values.push_back(parameter.state);
    }
    ++packetsWritten;
    return values;
}

void AnimatorView::ReadStream(const NetValues& values, const StreamInfo&) {
    // Checked as a whole first, so a bad packet changes nothing and the typed reads below cannot
    // throw.
    if (!IsWellFormed(values)) return;
    const int bits = std::get<int>(values.front());
    for (std::size_t bit = 0; bit < bools.size(); ++bit) animator->SetBool(bools[bit], (bits >> bit & 1) != 0);
    for (std::size_t i = 1; i < values.size(); i += 2)
        Apply(parameters[std::get<std::uint8_t>(values[i])], values[i + 1]);
}

bool AnimatorView::IsWellFormed(const NetValues& values) const {
    // One int and then pairs make an odd size: three values carry one parameter. An empty list has
    // an even size and is refused before its front is read.
    if (values.size() % 2 == 0 || !std::holds_alternative<int>(values.front())) return false;
    for (std::size_t i = 1; i < values.size(); i += 2) {
        const auto index = FromNetValue<std::uint8_t>(values[i]);
        if (!index || *index >= parameters.size()) return false;
        const Parameter& parameter = parameters[*index];
        const NetValue& state = values[i + 1];
        const auto number = FromNetValue<float>(state);
        const bool fits = parameter.isTrigger ? std::holds_alternative<std::uint8_t>(state) || state == NetValue(false)
                                              : number && *number >= parameter.least && *number <= parameter.most;
        if (!fits) return false;
    }
    return true;
}

void AnimatorView::Apply(Parameter& parameter, const NetValue& state) {
    const auto timesSet = FromNetValue<std::uint8_t>(state);
    if (!parameter.isTrigger) {
        animator->SetFloat(parameter.name, std::get<float>(state));
    } else if (!timesSet) {
        animator->ResetTrigger(parameter.name);
    } else if (*timesSet != parameter.timesSet) {
        // Keeping the count lets this client carry on from it, should it become the controller.
        parameter.timesSet = *timesSet;
        animator->SetTrigger(parameter.name);
    }
}

}  // namespace engine
