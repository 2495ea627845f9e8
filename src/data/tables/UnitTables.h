#pragma once

#include <string>
#include <vector>

#include "data/tables/SkillData.h"
#include "data/tables/StatsData.h"

namespace engine {
class Json;
}

// The design tables of what fights: units, their levels, equipment, passives and boost items. Each Get() gives the
// shipped table, which lives as long as the App. Levels count from 0; players see them one higher.

// One unit's design values.
struct UnitData {
    UnitType unitType = UnitType::None;
    std::string spriteAttack;    // the resource path of the attack button's icon
    StatsData statsData;         // at level 0; holds every stat
    StatsData upgradeStatsData;  // added once for each level
    SkillData skillsData;        // a hero's first three are the ones on its buttons
    SkillData talentsData;       // ids 0 to 5 in order, two for each tier

    StatsData CalculateTotalStats(int level) const;
};

struct UnitTable {
    UnitData unitData;

    static const UnitTable& Get(UnitType unitType);
    static UnitTable Read(const engine::Json& json);
};

struct UnitUpgradeTable {
    std::vector<int> heroLevelUps;  // the total exp at which each level begins

    int GetLevel(int exp) const;
    // Logs an error and gives 0 for a level that does not exist.
    int GetExp(int level) const;
    int GetMaxExp() const { return heroLevelUps.back(); }
    int MaxLevel() const { return static_cast<int>(heroLevelUps.size()) - 1; }

    static const UnitUpgradeTable& Get();
    static UnitUpgradeTable Read(const engine::Json& json);
};

// A piece of equipment. Its first key is the one that grows with its level, and the one that the screens show.
struct EquipmentItemData : SkillItemData {
    EquipmentType equipmentType = EquipmentType::None;
    bool canUpgrade = true;
};

struct EquipmentData {
    std::vector<EquipmentItemData> items;
};

struct EquipmentTable {
    EquipmentData equipments;  // one row for each type
    std::vector<int> listExp;  // the total exp at which each level begins

    const std::vector<EquipmentItemData>& Equipments() const { return equipments.items; }
    // Null when there is none.
    const EquipmentItemData* FindEquipment(EquipmentType equipmentType) const;
    int GetLevel(int exp) const;
    // 0 for a level that does not exist.
    int GetExp(int level) const;
    int GetMaxExp() const { return listExp.back(); }
    int MaxLevel() const { return static_cast<int>(listExp.size()) - 1; }

    static const EquipmentTable& Get();
    static EquipmentTable Read(const engine::Json& json);
};

// The passives that level-ups in a match can grant.
struct PassiveSkillTable {
    SkillData skillsData;

    static const PassiveSkillTable& Get();
    static PassiveSkillTable Read(const engine::Json& json);
};

// The boost items. A row's cooldown is also the time it takes to pick the item up.
struct BoostSkillData {
    SkillData skillData;

    // A cast is replayed by id, so these stay clear of the ids of hero skills and passives. The potion's is 0.
    static constexpr int SkillId(BoostItemType type) {
        constexpr int FirstId = 40;
        return type == BoostItemType::RestoreHealth ? 0 : FirstId + static_cast<int>(type);
    }
    void CreateData() { skillData.CreateData(); }

    static const BoostSkillData& Get();
    static BoostSkillData Read(const engine::Json& json);
};
