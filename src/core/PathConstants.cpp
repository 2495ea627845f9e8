/*
 * Turns item kinds and ids into resource path texts. Most functions use the number as an index
 * into a fixed name table through Pick, while Icon and SmallIcon first choose by the item's kind.
 * A kind without a path ends in NotImplemented, which logs an error, but an id that its kind does
 * not know gives an empty text with no log. The functions keep no state and can be called in any
 * order.
 */
#include "core/PathConstants.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "core/Constants.h"
#include "core/Log.h"

namespace {

// The position in each table is the number of the enum value or id it serves, so a name added
// anywhere but at the end shifts the paths of those after it.
constexpr std::array UnitTables = {"Samnite",     "Sagittarius",   "Clavamus",       "Chaser",        "Bloodaxe",
                                   "Hoplomachus", "Bot_Base_Ball", "Bot_Basketball", "Bot_Skateboard"};
constexpr std::array ItemNames = {"Gem", "Cash", "Equipment", "Hero", "Upgrade hero", "Upgrade equipment", "BoxStore"};
constexpr std::array LargeWidgets = {"GemUILarge",           "CashUILarge",
                                     "ButtonEquipmentLarge", "HeroItemUILarge",
                                     "ButtonHeroExpLarge",   "ButtonEquipmentExpLarge",
                                     "TicketLargeUI",        "BoostUI"};
constexpr std::array Avatars = {"samnite", "sagittarius", "clavamus", "chaser", "bloodaxe", "hoplomachus"};
constexpr std::array SmallAvatars = {"samnite", "sagitarius", "clavamus", "chasser", "bloodaxe", "hoplomachus"};
constexpr std::array DrinkSizes = {"50ml", "75ml", "100ml"};
constexpr std::array TapeSizes = {"25mm", "50mm", "75mm"};
constexpr std::array StagesWithMap = {0, 1, 2, 3, 21};

// The prefix and the name at that index; empty when there is no such name.
std::string Pick(const std::string& prefix, std::span<const char* const> names, int index) {
    // std::ssize is signed, so a negative index is compared as it is and not turned into a huge
    // number. With three names, index 2 gives the last and index 3 gives an empty text.
    return index >= 0 && index < std::ssize(names) ? prefix + names[index] : "";
}

std::string NotImplemented(ItemType type) {
    Log::Error("[Path] Path not implement: ", type);
    return "";
}

std::string EquipmentIcon(int id) {
    // Ids count from 0 but the icon files from 1, in at least two digits: id 0 gives
    // icon_equipment_01 and id 9 gives icon_equipment_10. The sign test also rejects a negative id
    // that the enum might define.
    const bool known = id >= 0 && engine::EnumFromInt<EquipmentType>(id);
    return known ? fmt::format("Icons/icon_equipment_{:02}", id + 1) : "";
}

std::string BoostIcon(int id) {
    switch (static_cast<BoostItemType>(id)) {
        case BoostItemType::Damage: return "Icons/icon_boost_damage_rewards";
        case BoostItemType::Speed: return "Icons/icon_boost_speed_rewards";
        case BoostItemType::CritRate: return "Icons/icon_boost_critical_rewards";
        default: return "";
    }
}

}  // namespace

namespace PathConstants {

std::string GetUnit(UnitType unitType) { return GetUnit(static_cast<int>(unitType)); }

// The folder is added outside Pick, so the result is never empty: with nine names, id 9 gives just
// "UnitsData/".
std::string GetUnit(int id) { return "UnitsData/" + Pick("", UnitTables, id); }

std::string AudioClip(const std::string& clipName) { return "AudioClips/" + clipName; }

std::string ItemName(ItemType type) { return Pick("", ItemNames, static_cast<int>(type)); }

std::string ItemLarge(ItemType itemType) { return Pick("Reward/", LargeWidgets, static_cast<int>(itemType)); }

std::string Icon(const BaseItem& item) {
    // Without a default case, a compiler can warn when a new kind is left out. A number outside
    // the enum still reaches the error below.
    switch (item.type) {
        case ItemType::Gem: return "Icons/icon_gems_rewards";
        case ItemType::Cash: return "Icons/icon_cash_rewards";
        case ItemType::Equipment: return EquipmentIcon(item.id);
        case ItemType::Hero: return Pick("Icons/avatar_", Avatars, item.id);
        case ItemType::HeroExp: return Pick("Icons/item_energydrink_", DrinkSizes, item.id);
        case ItemType::EquipmentExp: return Pick("Icons/item_ducttape", TapeSizes, item.id);
        case ItemType::Ticket: return "Icons/ticket";
        case ItemType::BoostItem: return BoostIcon(item.id);
    }
    return NotImplemented(item.type);
}

std::string SmallIcon(const BaseItem& item) {
    if (item.type == ItemType::Gem) return "SmallIcons/icon_coin_03";
    const auto hero = static_cast<UnitType>(item.id);
    // The None unit passes this check without a logged error, and Pick then decides by its number.
    if (item.type != ItemType::Hero || !(IsHero(hero) || hero == UnitType::None)) return NotImplemented(item.type);
    return Pick("IconSmall/avatar_", SmallAvatars, item.id);
}

std::string BattleRoyal(int id) {
    // Only the listed stages have a map: id 3 gives the story path followed by 3, id 4 an empty
    // text.
    const bool hasMap = std::ranges::find(StagesWithMap, id) != StagesWithMap.end();
    return hasMap ? ConstantLevelPath::levelStoryPath + std::to_string(id) : "";
}

}  // namespace PathConstants
