#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/AnalyticsConstants.h"
#include "core/BaseItem.h"

// Tuning values that several parts of the game share. Times are seconds.
namespace ConfigConstants {

inline constexpr float DefaultAnimationTimeOut = 2;
inline constexpr float DefaultAnimationToIdleTimeOut = 10;
inline constexpr float TimeTriggerDefault = 0.2f;  // the life of a hit volume
inline constexpr float DefaultEffectDuration = 0.5f;
inline constexpr float MaxTimeDuration = 9999;   // "for the rest of the match"
inline constexpr float TimeBurnDefault = 0.25f;  // between ticks
inline constexpr float TimeHealingDefault = 0.25f;
inline constexpr float DefaultTimeScale = 1;
inline constexpr float LookStoppingAngle = 1;         // degrees
inline constexpr float DefaultDistanceUnit = 0.5f;    // the squared reach of an attack that has none
inline constexpr float OffsetCompareDistance = 0.1f;  // the slack in distance tests
inline constexpr std::int64_t TimeDaySeconds = 86400;
inline constexpr int LimitDailyQuestDay = 7;
inline constexpr int LimitSoundPlayingNumber = 30;

}  // namespace ConfigConstants

namespace LayerConstants {

inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Walkable = 8;
inline constexpr int Environment = 9;
inline constexpr int Ally = 10;
inline constexpr int Enemy = 11;
inline constexpr int Bullet = 13;
inline constexpr int AttackAlly = 14;  // every hit volume and pickup
inline constexpr int AttackEnemy = 15;
inline constexpr int AttackAll = 18;  // ignored by bullets

}  // namespace LayerConstants

namespace TagConstants {

inline constexpr char Player[] = "Player";
inline constexpr char Enemy[] = "Enemy";
inline constexpr char Grass[] = "Grass";
inline constexpr char House[] = "House";

}  // namespace TagConstants

namespace NameConstants {

inline constexpr char Menu[] = "MenuScene";
inline constexpr char Battle[] = "BattleScene";

// A hero's template name, such as "Samnite"; empty for the bot kinds.
std::string GetUnit(UnitType unitType);
// The template name of an equipped item, such as "FastShoesEquipment".
std::string Equipment(EquipmentType equipmentType);

}  // namespace NameConstants

namespace ConstantLevelPath {

// Followed by a stage's id, the template of its map.
inline constexpr char levelStoryPath[] = "StoryLevels/BattleRoyal_";

}  // namespace ConstantLevelPath

// What the menu hands to the battle scene.
struct ConstantCurrentLevel {
    int currentLevelId = -1;           // the story stage; 0 also for an online match
    std::optional<BaseItem> AdReward;  // a boost won by an ad, applied when the match starts

    static ConstantCurrentLevel& Instance();
};
