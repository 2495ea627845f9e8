/*
 * Gives each table key a named constant, so that a mistyped name stops the build, where a mistyped
 * literal would compile and look for the wrong key.
 */
#pragma once

#include <string_view>

// The keys under which skills, talents, passives, boost items and equipment find their numbers in a table row.
namespace ParseDataKeyConstants {

// The names are their keys in capitals, kept in alphabetical order. The text in quotes is what has
// to match the table: a change to it needs the same change in the rows, while renaming a constant
// affects only the code that uses it.
inline constexpr std::string_view ACCURATE_PASSIVE = "accurate_passive";
inline constexpr std::string_view ATTACK_SPEED_PERCENT = "attack_speed_percent";
inline constexpr std::string_view BLEED_CHANCE = "bleed_chance";
inline constexpr std::string_view BLEED_PERCENT = "bleed_percent";
inline constexpr std::string_view BLEED_TIME = "bleed_time";
inline constexpr std::string_view BLIND_PERCENT = "blind_percent";
inline constexpr std::string_view BLIND_TIME = "blind_time";
inline constexpr std::string_view BURN_PERCENT = "burn_percent";
inline constexpr std::string_view BURN_TIME = "burn_time";
inline constexpr std::string_view CHANCE = "chance";
inline constexpr std::string_view CHANCE_REMOVE_BOOST_BUFF = "chance_remove_boost_buff";
inline constexpr std::string_view COOLDOWN = "cooldown";
inline constexpr std::string_view CRIT_DAMAGE_PERCENT = "crit_damage_percent";
inline constexpr std::string_view CRIT_RATE_PERCENT = "crit_rate_percent";
// Not the same key as PERCENT_OF_DAMAGE. All the constants share one type, so the compiler does
// not notice when one is used in place of another.
inline constexpr std::string_view DAMAGE_PERCENT = "damage_percent";
inline constexpr std::string_view DISTANCE = "distance";
inline constexpr std::string_view DOUBLE_ATTACK_PERCENT = "double_attack_percent";
inline constexpr std::string_view DURATION = "duration";
inline constexpr std::string_view HEALTH_PERCENT = "health_percent";
// Begins with the whole of HEALTH_PERCENT, so keys must be compared in full, not by their start.
inline constexpr std::string_view HEALTH_PERCENT_CONDITION = "health_percent_condition";
inline constexpr std::string_view INVISIBLE_PERCENT = "invisible_percent";
inline constexpr std::string_view INVISIBLE_TIME = "invisible_time";
inline constexpr std::string_view KNOCK_DOWN_PERCENT = "knock_down_percent";
inline constexpr std::string_view MAX_LEVEL = "max_level";
inline constexpr std::string_view MAX_STACK = "max_stack";
inline constexpr std::string_view MIN_RANGE = "min_range";
inline constexpr std::string_view MOVE_SPEED_PERCENT = "move_speed_percent";
inline constexpr std::string_view PERCENT_OF_DAMAGE = "percent_of_damage";
inline constexpr std::string_view PICKUP_SPEED_PERCENT = "pickup_speed_percent";
inline constexpr std::string_view RADIUS = "radius";
// A key of its own beside MIN_RANGE and RANGE_AUTO_DETECT, which contain the same word.
inline constexpr std::string_view RANGE = "range";
inline constexpr std::string_view RANGE_AUTO_DETECT = "range_auto_detect";
inline constexpr std::string_view RATE_PERCENT = "rate_percent";
inline constexpr std::string_view REDUCE_DAMAGE_PERCENT = "reduce_damage_percent";
inline constexpr std::string_view SILENT_PERCENT = "silent_percent";
inline constexpr std::string_view SILENT_TIME = "silent_time";
inline constexpr std::string_view SLOW_PERCENT = "slow_percent";
inline constexpr std::string_view SLOW_TIME = "slow_time";
inline constexpr std::string_view STACK = "stack";
inline constexpr std::string_view STUN_TIME = "stun_time";
// The bare key, separate from those with a prefix, such as BURN_TIME and STUN_TIME.
inline constexpr std::string_view TIME = "time";
inline constexpr std::string_view TIME_STAND = "time_stand";
inline constexpr std::string_view VAMPIRE_PERCENT = "vampire_percent";

}  // namespace ParseDataKeyConstants
