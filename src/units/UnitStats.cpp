/*
 * Loads a unit's base numbers, swaps them under its bonuses, and counts the holders of its status
 * flags.
 */
#include "units/UnitStats.h"

void UnitStats::Init() {
    baseStats = {};
    for (const StatItem& stat : statsData) SetBase(stat.statType, stat.value);
    runtimeStats = baseStats;
    maxHealth = Get(StatType::Health);
}

void UnitStats::Rebase(std::vector<StatItem> stats) {
    statsData = std::move(stats);
    for (const StatItem& stat : statsData) {
        // Read before SetBase overwrites it: base 100 running at 130, rebased to 200, gives 230.
        const float oldBase = GetBase(stat.statType);
        SetBase(stat.statType, stat.value);
        Set(stat.statType, stat.value + (Get(stat.statType) - oldBase));
        if (stat.statType == StatType::Health) maxHealth = stat.value + (maxHealth - oldBase);
    }
}

void UnitState::Init() {
    status = {};
    holders = {};
}

bool UnitState::RemoveHolder(StatusType type) {
    int& count = holders.at(Index(type));
    // Stops at 0, so a surplus removal cannot cancel out a later holder.
    count = std::max(count - 1, 0);
    return count > 0;
}
