#pragma once

// The enumerations that the save file, the tables and the wire share. Their numbers are fixed.

enum class UnitType {
    None = -1,
    Samnite,
    Sagittarius,
    Clavamus,
    Chaser,
    Bloodaxe,
    Hoplomachus,
    BotBaseBall,
    BotBasketball,
    BotSkateboard,
};

// The heroes are the unit types from 0 up to this.
inline constexpr int HeroCount = 6;
constexpr bool IsHero(UnitType type) { return type >= UnitType::Samnite && type <= UnitType::Hoplomachus; }

enum class UnitClass { None = -1, WeaponAndShield, TwoHanded, RangedWeapon, DualWeapons };

// Who controls a unit. Fill-in bots are AI; nothing is ever a Bot.
enum class PlayerType { Player, AI, Bot };

enum class StateType { None, Idle, Move, Attack, Skill, Die };

// OnWater and AntiEffect are one flag on purpose.
enum class StatusType { Stun, Silent, Knockout, Binding, OnWater, AntiEffect = OnWater };

enum class StatType {
    None = -1,
    Health,
    Armor,        // taken off each hit
    Damage,       // of one basic attack
    AttackSpeed,  // attacks a second
    MoveSpeed,    // units a second
    CritDamage,   // a factor
    CritRate,     // 0 to 1
    LifeStealRate,
    HealthRegenRate,
    AIRange,
    DetectRange,
    Shield,
};

// One stat of a unit, ready for use: percentages are fractions.
struct StatItem {
    StatType statType = StatType::None;
    float value = 0;
};

enum class AttackType { Melee, Range, OverTime, Skill, Burn, Healing, BurnZone, Return, Extra };

enum class DamageType { Physic };

// The point of a body at which an effect shows or a hit starts.
enum class EffectPositionType { None = -1, Bot, Mid, Top, Wrist_R, Wrist_L, Ankle_R, Ankle_L, Chest, Head };

enum class FollowTransformType { None, Position, Wrist_R, Wirst_L, Ankle_R, Ankle_L, Chest, Head };

// clang-format off
enum class AnimationType {
    IDLE, RUN, RUN_BACK, RUN_LEFT, RUN_RIGHT, RUN_LAYER2,
    COMBO_ATTACK, COMBO_INT, ATK1, ATK2, ATK3, ATK4,
    DEAD, STUN, KNOCK_DOWN, GET_HIT,
    SKILL1, SKILL2, SKILL3, SKILL4, SKILL5, SKILL6, SKILL7, SKILL8, SKILL9,
    MENU_IDLE, WAITING_IDLE, VICTORY, RANDOM_ATTACK, HOLD_RUN, HOLD_RUN_FALSE, BINDING,
};

// What a bot can decide to do. Cover to Wander are steered by behaviour trees.
enum class AIActionType {
    None = -1, Stand,
    Cover, Evade, Flee, Flock, Follow, LeaderFollow, MoveTowards, Patrol, Pursue, Queue, Search, Seek, Wander,
    Attack, Skill0, Skill1, Skill2, UseBoostItem, Loot, Invisible, MoveToZone, Move,
};
// clang-format on

enum class EquipmentType {
    None = -1,
    FastShoes,
    FireExtinguisher,
    VampireCoat,
    Spinach,
    Headphone,
    AndrenalineShot,
    Toolkit,
    EnergyWater,
    Gauze,
    BoxingGloves,
};

enum class BoostItemType { None = -1, RestoreHealth, Shield, Trap, Barrier, Damage, Speed, CritRate };

enum class ItemType { Gem, Cash, Equipment, Hero, HeroExp, EquipmentExp, Ticket, BoostItem };

enum class HeroExpType { None = -1, EnergyDrink50, EnergyDrink75, EnergyDrink100 };

enum class EquipmentExpType { None = -1, DuctTape25, DuctTape50, DuctTape75 };

enum class GraphicSetingType { LOW, NORMAL, HIGHT };
