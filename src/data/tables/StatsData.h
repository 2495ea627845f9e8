#pragma once

#include <vector>

#include "core/GameTypes.h"

// One stat as a table holds it.
struct StatItemData {
    float value = 0;  // as authored: 25 for 25 %
    StatType statType = StatType::None;
    bool isPercent = false;

    float Value() const { return isPercent ? value / 100 : value; }
};

// A unit's stats, or what each level adds to them.
struct StatsData {
    std::vector<StatItemData> stats;

    // Null when there is none.
    const StatItemData* GetStat(StatType statType) const;
    // Raises each of its own entries by the other list's entry of that stat, if it has one.
    void AddStats(const StatsData& data, int multiplier = 1);
    // Becomes one zero for each stat.
    void CreateData();
};
