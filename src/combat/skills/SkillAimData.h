#pragma once

enum class SkillAimType { STRAIGHT, CONE, STRAIGHT_CIRCLE };

// The shape that the ground indicator shows while a skill is aimed.
struct SkillAimData {
    SkillAimType skillAimType = SkillAimType::STRAIGHT;
    float scale = 5;
    float width = 2.5f;
    float angle = 120;  // degrees
};
