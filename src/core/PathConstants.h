#pragma once

#include <string>

#include "core/BaseItem.h"

// Resource paths. A function that has no path for its argument gives an empty text.
namespace PathConstants {

inline constexpr char BattleRewardData[] = "BattleRewardData/BattleRewardData";
inline constexpr char BoostSkillData[] = "BoostSkillData/BoostSkillData";
inline constexpr char DailyQuestData[] = "DailyQuestData/DailyQuestData";
inline constexpr char EquipmentData[] = "EquipmentData/EquipmentData";
inline constexpr char GrowthData[] = "GrowthData/GrowthData";
inline constexpr char RankProcessData[] = "Data/RankProcessData";
inline constexpr char StoreData[] = "StoreData/StoreData";
inline constexpr char StoryData[] = "StoryData/StoryData";
inline constexpr char UnitUpgradeData[] = "UnitsUpgradeData/UnitUpgradeData";
constexpr const char* PassiveSkill() { return "PassivesSkillData/PassivesSkillData"; }

// A unit's table; the bare folder for an unknown unit.
std::string GetUnit(UnitType unitType);
std::string GetUnit(int id);
std::string AudioClip(const std::string& clipName);

// Not a path: the name under which the store's drop rates list that kind.
std::string ItemName(ItemType type);
// The template of the large reward widget.
std::string ItemLarge(ItemType itemType);
std::string Icon(const BaseItem& item);
// For gems and heroes only.
std::string SmallIcon(const BaseItem& item);
// The template of a stage's map. A stage without one cannot be played.
std::string BattleRoyal(int id);

}  // namespace PathConstants
