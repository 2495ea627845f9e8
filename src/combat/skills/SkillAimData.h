#pragma once

#include <optional>

enum class SkillAimType { STRAIGHT, CONE, STRAIGHT_CIRCLE };

// The shape that the ground indicator shows while a skill is aimed: the ground that the skill will hit.
struct SkillAimData {
    SkillAimType skillAimType = SkillAimType::STRAIGHT;
    float scale = 5;                    // the radius of a cone or a circle; 0 for as far as the cast
    float width = 2.5f;                 // of a straight lane
    float angle = 120;                  // degrees across a cone
    float overshoot = 0;                // how far the blow reaches beyond the cast point
    std::optional<float> fixedRange{};  // for a skill that takes only its direction from the cast point

    // How far out the shape lies for a cast at that distance.
    float ShownRange(float castRange) const { return fixedRange.value_or(castRange + overshoot); }
    float ShownScale(float castRange) const { return scale > 0 ? scale : castRange; }
};
