/*
 * Looks up, sums and resets lists of stats, matching entries by stat type and not by position.
 */
#include "data/tables/StatsData.h"

#include "core/Search.h"
#include "data/DataUtility.h"

const StatItemData* StatsData::GetStat(StatType statType) const {
    return FindBy(stats, &StatItemData::statType, statType);
}

void StatsData::AddStats(const StatsData& data, int multiplier) {
    for (StatItemData& stat : stats) {
        // Authored values are added, whatever isPercent says, so both lists must use one unit: 100
        // plus 5 with a multiplier of 3 gives 115.
        if (const StatItemData* added = data.GetStat(stat.statType))
            stat.value += added->value * static_cast<float>(multiplier);
    }
}

void StatsData::CreateData() {
    stats.clear();
    for (const StatType statType : DataUtility::EnumToList<StatType>()) stats.push_back({.statType = statType});
}
