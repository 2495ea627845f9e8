/*
 * Builds match data for a unit outside the save, from a pointer to its table row and a record of
 * its own, and lists its stats at a given level.
 */
#include "data/CalculateUnitData.h"

#include <stdexcept>

#include "data/DataUtility.h"

CalculateUnitData::CalculateUnitData(UnitType unitType, int level, float aiLevel,
                                     std::vector<EquipmentUserData> equipments, std::vector<UnitTalentUserData> talents)
    : mutation(aiLevel),
      localData(&UnitTable::Get(unitType).unitData),
      userData(unitType, level, std::move(equipments), std::move(talents)) {}

std::vector<StatItem> CalculateUnitData::GetStats(int level) const {
    const StatsData total = localData->CalculateTotalStats(level);
    std::vector<StatItem> stats;
    for (const StatType statType : DataUtility::EnumToList<StatType>()) {
        const StatItemData* stat = total.GetStat(statType);
        // Skipping a missing stat would move all later ones down a place and break the lookup by
        // StatType number, so it throws instead.
        if (!stat) throw std::out_of_range("The unit's table lacks " + engine::EnumName(statType));
        stats.push_back({statType, stat->Value()});
    }
    return stats;
}
