#pragma once

#include <string>
#include <vector>

#include "data/save/UnitRoamingData.h"
#include "data/tables/UnitTables.h"

// What a unit takes into a match: its design values and a copy of its hero record. Equipment and talents are handed
// over as records and act in battle; they are not part of the stats.
class CalculateUnitData {
public:
    // How well the bot brain plays this unit: 1 for the player's own hero, a bot's AI level, otherwise 0.
    float mutation = 0;

    // `localData` is a table's, or else must outlive this.
    CalculateUnitData(const UnitData& localData, UnitUserData userData)
        : localData(&localData), userData(std::move(userData)) {}
    // A unit outside the save, such as a fill-in bot.
    CalculateUnitData(UnitType unitType, int level, float aiLevel, std::vector<EquipmentUserData> equipments = {},
                      std::vector<UnitTalentUserData> talents = {});

    const std::string& SpriteAttack() const { return localData->spriteAttack; }
    const SkillData& SkillsData() const { return localData->skillsData; }
    const SkillData& TalentsData() const { return localData->talentsData; }
    const std::vector<UnitTalentUserData>& TalentsUserData() const { return userData.talents; }
    std::vector<EquipmentUserData> Items() const { return userData.GetItems(); }
    int Level() const { return userData.Level(); }  // from 0

    // Every stat, indexed by the number of its StatType.
    std::vector<StatItem> GetStats(int level) const;
    std::vector<StatItem> GetStats() const { return GetStats(Level()); }

private:
    const UnitData* localData;
    UnitUserData userData;
};
