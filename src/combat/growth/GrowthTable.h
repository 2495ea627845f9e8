#pragma once

#include <vector>

#include "combat/growth/UnitLevel.h"

namespace engine {
class Json;
}

// The design table of growing inside a match: what each level costs and grants, and what orbs there are.
struct GrowthTable {
    struct Step {
        int exp = 0;  // since the level before
        UnitLevel::LevelUpSkillType grant = UnitLevel::LevelUpSkillType::NONE;
    };

    std::vector<Step> levels;  // from level 2 up
    int maxExpCount = 0;
    std::vector<int> expValue;

    static const GrowthTable& Get();
    static GrowthTable Read(const engine::Json& json);
};
