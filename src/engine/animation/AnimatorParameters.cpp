/*
 * Keeps the values in a list searched by name and tests conditions against them, while used
 * triggers are only noted until ClearUsed zeroes them.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>

namespace engine {

float AnimatorParameters::Get(NameHash name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? found->value : 0;
}

void AnimatorParameters::Set(NameHash name, float value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    (found != parameters.end() ? *found : parameters.emplace_back(Parameter{name})).value = value;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    using Test = AnimatorCondition::Test;
    const float value = Get(condition.parameter);
    switch (condition.test) {
        case Test::Fired: return value != 0;
        case Test::Equal: return value == condition.value;
        case Test::NotEqual: return value != condition.value;
        // Both limits are strict: a value equal to the limit is neither greater nor less.
        case Test::Greater: return value > condition.value;
        case Test::Less: return value < condition.value;
    }
    return false;
}

void AnimatorParameters::ClearUsed() {
    // A trigger taken by two layers is listed twice, and zeroing it again changes nothing.
    for (const NameHash trigger : used) Set(trigger, 0);
    used.clear();
}

}  // namespace engine
