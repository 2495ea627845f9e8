/*
 * Reads the tables of units, levels, equipment, passives and boost items from JSON, and answers
 * lookups on them. Each public Read builds its rows through the small readers above it, and a
 * failed check throws before the table is returned. The lookups rely on those checks: level lists
 * are not empty, begin with 0 and rise, and units have an entry for each stat. Each Get asks
 * BaseData for the table at its path.
 */
#include "data/tables/UnitTables.h"

#include "core/Log.h"
#include "core/PathConstants.h"
#include "core/Search.h"
#include "data/DataUtility.h"
#include "data/tables/BaseData.h"
#include "data/tables/TableReading.h"

using engine::Json;
using namespace TableReading;

namespace {

constexpr int TalentsPerHero = 6;

// A file lists each key once, with its values by level.
void ReadKey(const Json& json, SkillItemData& row) {
    StatSkillItemData stat{.key = json.Get<std::string>("key"),
                           .isPercent = json.Get("isPercent", false),
                           .localizeKey = json.Get<std::string>("localizeKey", ""),
                           .isParamsLocalize = json.Get("isParamsLocalize", false)};
    // Must come before the values are added, since afterwards the key would be found every time.
    Check(json, !row.GetStat(stat.key, 0), "repeats its key");
    // Each value becomes an entry of its own with the same flags, and its position is its level:
    // values 10 and 20 become levels 0 and 1.
    for (const float value : json["values"].AsList<float>()) {
        stat.value = value;
        row.stats.push_back(stat);
    }
    // An empty list of values adds no entry, so the key is still missing here.
    Check(json, row.GetStat(stat.key, 0), "needs a value");
}

SkillItemData ReadRow(const Json& json) {
    SkillItemData row{.id = json.Get<int>("id"),
                      .stats = {},
                      .nameKey = json.Get<std::string>("nameKey"),
                      .descriptionKey = json.Get<std::string>("descriptionKey"),
                      .spriteSkill = json.Get<std::string>("spriteSkill"),
                      .component = json.Get<std::string>("component", ""),
                      .isReady = json.Get("isReady", true)};
    for (const Json& key : json["stats"].Items()) ReadKey(key, row);
    return row;
}

SkillData ReadSkills(const Json& json) {
    SkillData data{ReadList(json, ReadRow)};
    CheckDistinct(json, data.skills, &SkillItemData::id);
    return data;
}

StatItemData ReadStat(const Json& json) {
    return {json.Get<float>("value"), json.Get<StatType>("statType"), json.Get("isPercent", false)};
}

StatsData ReadStats(const Json& json) {
    StatsData data{ReadList(json, ReadStat)};
    CheckDistinct(json, data.stats, &StatItemData::statType);
    return data;
}

EquipmentItemData ReadEquipment(const Json& json) {
    // The base row comes first in the braces, then the struct's own two fields.
    return {ReadRow(json), json.Get<EquipmentType>("equipmentType"), json.Get("canUpgrade", true)};
}

std::vector<int> ReadLevels(const Json& json) {
    // The exp totals must rise strictly, so that no two levels begin at the same exp and one exp
    // belongs to one level.
    std::vector<int> levels = json.AsList<int>();
    CheckRising(json, levels, std::identity{});
    // CheckRising has already thrown for an empty list, so front() is valid here, as back() is
    // later in GetMaxExp. A first total of 0 lets a player without exp stand at level 0.
    Check(json, levels.front() == 0, "must begin with 0");
    return levels;
}

// Valid levels run from 0 to one less than the size; ssize is signed, so the comparison with an
// int has no sign conversion.
bool HasLevel(const std::vector<int>& levels, int level) { return level >= 0 && level < std::ssize(levels); }

}  // namespace

StatsData UnitData::CalculateTotalStats(int level) const {
    // Works on a copy, so the shared table keeps its level 0 values. With a base of 100 and an
    // upgrade of 10, level 3 gives 130, and level 0 gives the base alone.
    StatsData total = statsData;
    total.AddStats(upgradeStatsData, level);
    return total;
}

const UnitTable& UnitTable::Get(UnitType unitType) {
    return BaseData::Require<UnitTable>(PathConstants::GetUnit(unitType));
}

UnitTable UnitTable::Read(const Json& json) {
    UnitData unit{.unitType = json.Get<UnitType>("unitType"),
                  .spriteAttack = json.Get<std::string>("spriteAttack"),
                  .statsData = ReadStats(json["statsData"]),
                  .upgradeStatsData = ReadStats(json["upgradeStatsData"]),
                  .skillsData = ReadSkills(json["skillsData"]),
                  .talentsData = ReadSkills(json["talentsData"])};
    // AddStats only raises entries that the base list has, so an upgrade of a stat missing there
    // would be lost without notice. The upgrade list itself may leave stats out.
    for (const StatType stat : DataUtility::EnumToList<StatType>()) {
        Check(json["statsData"], unit.statsData.GetStat(stat), "lacks " + engine::EnumName(stat));
    }
    const std::vector<SkillItemData>& talents = unit.talentsData.skills;
    // Only heroes are held to the number of talents, but the numbering below is checked for other
    // units too.
    Check(json["talentsData"], !IsHero(unit.unitType) || talents.size() == TalentsPerHero, "must hold six talents");
    for (int slot = 0; slot < std::ssize(talents); ++slot) {
        // With the id equal to the position, a talent's id can also serve as its index.
        Check(json["talentsData"], talents[slot].id == slot, "must number its rows from 0, in order");
    }
    return {std::move(unit)};
}

int UnitUpgradeTable::GetLevel(int exp) const { return LastReached(heroLevelUps, std::identity{}, exp); }

int UnitUpgradeTable::GetExp(int level) const {
    // Guards the index, because the level may come from outside the list, such as -1 or MaxLevel()
    // + 1.
    if (HasLevel(heroLevelUps, level)) return heroLevelUps[level];
    Log::Error("[Unit] Level not found: ", level);
    return 0;
}

const UnitUpgradeTable& UnitUpgradeTable::Get() {
    return BaseData::Require<UnitUpgradeTable>(PathConstants::UnitUpgradeData);
}

UnitUpgradeTable UnitUpgradeTable::Read(const Json& json) { return {ReadLevels(json["heroLevelUps"])}; }

const EquipmentItemData* EquipmentTable::FindEquipment(EquipmentType equipmentType) const {
    return FindBy(equipments.items, &EquipmentItemData::equipmentType, equipmentType);
}

int EquipmentTable::GetLevel(int exp) const { return LastReached(listExp, std::identity{}, exp); }

// Unlike UnitUpgradeTable::GetExp, a level outside the list gives 0 without a log entry, the same
// answer as for level 0.
int EquipmentTable::GetExp(int level) const { return HasLevel(listExp, level) ? listExp[level] : 0; }

const EquipmentTable& EquipmentTable::Get() { return BaseData::Require<EquipmentTable>(PathConstants::EquipmentData); }

EquipmentTable EquipmentTable::Read(const Json& json) {
    const Json rows = json["equipments"];
    // The inner braces build the EquipmentData that wraps the list of rows. Equipment is told
    // apart by its type, so the types are checked for repeats below and the row ids are not.
    EquipmentTable table{{ReadList(rows, ReadEquipment)}, ReadLevels(json["listExp"])};
    CheckDistinct(rows, table.Equipments(), &EquipmentItemData::equipmentType);
    for (const EquipmentType type : DataUtility::EnumToList<EquipmentType>()) {
        // Together with the check for repeats, this leaves exactly one row for each type listed.
        Check(rows, table.FindEquipment(type), "lacks " + engine::EnumName(type));
    }
    return table;
}

const PassiveSkillTable& PassiveSkillTable::Get() {
    return BaseData::Require<PassiveSkillTable>(PathConstants::PassiveSkill());
}

PassiveSkillTable PassiveSkillTable::Read(const Json& json) { return {ReadSkills(json["skillsData"])}; }

const BoostSkillData& BoostSkillData::Get() { return BaseData::Require<BoostSkillData>(PathConstants::BoostSkillData); }

BoostSkillData BoostSkillData::Read(const Json& json) {
    BoostSkillData table{ReadSkills(json["skillData"])};
    for (const BoostItemType type : DataUtility::EnumToList<BoostItemType>()) {
        // Rows are found by the id that SkillId computes, so a type whose enum value is 2 needs a
        // row with id 42, while RestoreHealth needs id 0.
        Check(json["skillData"], table.skillData.GetSkillData(SkillId(type)),
              "lacks the id of " + engine::EnumName(type));
    }
    return table;
}
