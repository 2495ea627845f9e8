/*
 * Defines string constants whose text matches their identifiers letter for letter, so a name found
 * in the data can be searched for in the code. They are inline, so many sources may include them,
 * and they are arrays, so == between two compares addresses and not text.
 */
#pragma once

// Names of analytics events, and the sources that grants and purchases are labelled with.
namespace AnalyticsConstants {

inline constexpr char campaign[] = "campaign";
inline constexpr char in_app_purchase[] = "in_app_purchase";
inline constexpr char iap_click[] = "iap_click";
inline constexpr char earn_currency[] = "earn_currency";
inline constexpr char spend_currency[] = "spend_currency";
inline constexpr char iap_purchased[] = "iap_purchased";
inline constexpr char ads_impression[] = "ads_impression";
inline constexpr char ads_complete[] = "ads_complete";
inline constexpr char level_unlocked[] = "level_unlocked";
inline constexpr char ads_reward[] = "ads_reward";
inline constexpr char select_map[] = "select_map";
inline constexpr char upgrade_unit[] = "upgrade_unit";
inline constexpr char upgrade_equipment[] = "upgrade_equipment";
inline constexpr char daily_quest[] = "daily_quest";
inline constexpr char rank_process[] = "rank_process";

}  // namespace AnalyticsConstants
