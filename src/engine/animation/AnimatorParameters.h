#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// One animator's parameter values. Every kind is held as a float; a set trigger is 1.
class AnimatorParameters {
public:
    float Get(NameHash name) const;
    void Set(NameHash name, float value);
    void ZeroAll() { parameters.clear(); }

    bool Holds(const AnimatorCondition& condition) const;
    // A used trigger stays set until ClearUsed, so that every layer gets to see it.
    void MarkUsed(NameHash trigger) { used.push_back(trigger); }
    void ClearUsed();

private:
    struct Parameter {
        NameHash name;
        float value = 0;
    };

    std::vector<Parameter> parameters;
    std::vector<NameHash> used;
};

}  // namespace engine
