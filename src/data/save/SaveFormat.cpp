/*
 * Turns the tree of save records into JSON text and back. Writer and Reader both walk a record
 * through VisitFields and pick the treatment of each field from its type at compile time,
 * recursing until they reach plain values. Reading starts from a default root, fills in what the
 * text holds and then repairs the result. A member that VisitFields does not name is not saved.
 */
#include "data/save/SaveFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Writing visits const records and reading visits mutable ones. Ignoring the const lets one branch
// serve both.
template <class T, class U>
concept Is = std::same_as<std::remove_const_t<T>, U>;

// Leaves bool out, although C++ counts it as arithmetic, because a flag is read as a JSON boolean
// and not clamped like a number.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

// A string is a range of characters too, but it is one JSON value here.
template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string>;

// For a type without a value_type the concept is simply false; it does not stop the compilation.
template <class T>
concept Optional = Is<T, std::optional<typename T::value_type>>;

// In these lists an entry's place is its meaning, so a null entry cannot simply be left out.
template <class T>
concept Positional = Is<T, bool> || Is<T, DailyQuestDayUserData> || Is<T, DailyQuestUserData>;

}  // namespace

// The one table of keys, for reading and writing alike. Players' files rely on it: never reuse a number.
template <class Record, class Visit>
void SaveFormat::VisitFields(Record& record, Visit visit) {
    // Stands apart from the chain below, so a stack of exp items visits these fields and then its
    // own. Both go into the same JSON object, which is why the derived key starts at 10.
    if constexpr (std::is_base_of_v<BaseItem, Record>) {
        visit("00", record.id);
        visit("01", record.quantity);
        visit("02", record.type);
    }
    if constexpr (Is<Record, HeroExpUserData>) {
        visit("10", record.heroExpType);
    } else if constexpr (Is<Record, EquipmentExpUserData>) {
        visit("10", record.quipmentExpType);
    } else if constexpr (Is<Record, BaseRoamingData>) {
        visit("00", record.unitRoamingData);
        visit("01", record.currencyRoamingData);
        visit("02", record.equipmentRoamingData);
        visit("03", record.storyRoamingData);
        visit("04", record.settingRoamingData);
        visit("05", record.dailyQuestRoamingData);
        visit("06", record.rankProcessRoamingData);
    } else if constexpr (Is<Record, UnitRoamingData>) {
        visit("00", record.units);
        visit("01", record.indexUnitSelectBattle);
        visit("03", record.itemsExp);
    } else if constexpr (Is<Record, UnitUserData>) {
        // The level has no key, since it is worked out from exp.
        visit("00", record.unitType);
        visit("01", record.isUnlocked);
        visit("03", record.exp);
        visit("04", record.talents);
    } else if constexpr (Is<Record, UnitTalentUserData>) {
        visit("00", record.id);
        visit("01", record.isUnlocked);
    } else if constexpr (Is<Record, CurrencyRoamingData>) {
        visit("00", record.gem);
        visit("01", record.cash);
        visit("02", record.ticket);
    } else if constexpr (Is<Record, EquipmentRoamingData>) {
        visit("00", record.items);
        visit("01", record.sequenceId);
        visit("03", record.itemExps);
    } else if constexpr (Is<Record, EquipmentUserData>) {
        visit("00", record.id);
        visit("01", record.equipmentType);
        visit("02", record.isUnlocked);
        visit("03", record.unitEquiped);
        visit("04", record.exp);
    } else if constexpr (Is<Record, StoryRoamingData>) {
        visit("00", record.nodeUnlockeds);
        visit("01", record.indexStand);
    } else if constexpr (Is<Record, SettingRoammingData>) {
        visit("00", record.musicValue);
        visit("01", record.soundValue);
        visit("02", record.graphicQuantity);
        visit("03", record.avatarIndex);
        visit("04", record.canAuto);
        visit("05", record.userName);
    } else if constexpr (Is<Record, DailyQuestRoamingData>) {
        visit("01", record.days);
        visit("02", record.dayIndex);
        visit("03", record.nextTimeReset);
    } else if constexpr (Is<Record, DailyQuestDayUserData>) {
        visit("01", record.datas);
    } else if constexpr (Is<Record, DailyQuestUserData>) {
        visit("01", record.count);
        visit("02", record.received);
    } else {
        // A new kind of record without a branch of its own stops the compilation here, instead of
        // being saved under the wrong keys.
        static_assert(Is<Record, RankProcessRoamingData>);
        visit("01", record.score);
        visit("02", record.isNodeClaimeds);
    }
}

struct SaveFormat::Writer {
    template <class T>
    static Json Write(const T& value) {
        // Has to come before the scalar branch, which would accept a float as well.
        if constexpr (Is<T, float>) {
            return ShortestDouble(value);
        } else if constexpr (std::is_scalar_v<T> || Is<T, std::string>) {
            // Enums are scalars too and are written as their number, so renumbering an enum
            // changes the meaning of existing files.
            return value;
        } else if constexpr (Optional<T>) {
            // An empty optional becomes null, which Reader skips, so it comes back empty.
            return value ? Write(*value) : Json();
        } else if constexpr (List<T>) {
            Json array = Json::array();
            // Naming the type turns whatever a vector<bool> yields while iterating into a plain
            // bool.
            for (const auto& entry : value) array.push_back(Write<typename T::value_type>(entry));
            return array;
        } else {
            Json object;
            VisitFields(value, [&object](const char* key, const auto& field) { object[key] = Write(field); });
            return object;
        }
    }

    // So that a volume of 0.3 is not written as 0.30000001192092896.
    static double ShortestDouble(float value) {
        // fmt gives the shortest digits that still identify the float, here "0.3". Parsing them as
        // a double gives the double nearest to 0.3, which JSON prints just as briefly.
        const std::string digits = fmt::to_string(value);
        double wide = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), wide);
        return wide;
    }
};

struct SaveFormat::Reader {
    template <class T>
    static void Read(const Json& json, T& value) {
        if (json.is_null()) return;
        if constexpr (Number<T>) {
            value = Saturated<T>(json);
        } else if constexpr (std::is_enum_v<T>) {
            // The cast also accepts a number that no enumerator has. Repair deals with those
            // afterwards, in the lists of kinds and in the graphics setting.
            value = static_cast<T>(Saturated<int>(json));
        } else if constexpr (Is<T, bool> || Is<T, std::string>) {
            json.get_to(value);
        } else if constexpr (Optional<T>) {
            // The new value starts with its defaults, so keys missing inside it keep them.
            Read(json, value.emplace());
        } else if constexpr (List<T>) {
            ReadList(json, value);
        } else {
            // Without this check a number or an array would pass as a record, because contains()
            // is false for anything but an object and every field would quietly keep its default.
            if (!json.is_object()) throw Error("a record was expected, but found " + std::string(json.type_name()));
            VisitFields(value, [&json](const char* key, auto& field) {
                if (json.contains(key)) Read(json[key], field);
            });
        }
    }

    template <class T>
    static void ReadList(const Json& json, T& list) {
        using Entry = typename T::value_type;
        // get_ref throws when the value is not an array. Iterating over the JSON value directly
        // would treat a lone number as a list of one.
        for (const Json& item : json.get_ref<const Json::array_t&>()) {
            // In a list of flags, [true, null, true] becomes true, false, true, so the third flag
            // keeps its index. In a list of ids the null is dropped.
            if (item.is_null() && !Positional<Entry>) continue;
            Entry entry{};
            Read(item, entry);
            list.push_back(std::move(entry));
        }
    }

    template <class T>
    static T Saturated(const Json& json) {
        using Limits = std::numeric_limits<T>;
        const auto wide = json.get<long double>();
        // Clamps before the cast, since casting a number that the target cannot hold is undefined.
        // For an int, 3000000000 becomes 2147483647 and 2.9 becomes 2.
        return static_cast<T>(std::clamp<long double>(wide, Limits::lowest(), Limits::max()));
    }
};

std::string SaveFormat::Write(const BaseRoamingData& root) {
    constexpr int Compact = -1;
    // A name that is not valid UTF-8 must not stop the progress from being saved.
    return Writer::Write(root).dump(Compact, ' ', false, Json::error_handler_t::replace);
}

BaseRoamingData SaveFormat::Read(std::string_view text) {
    BaseRoamingData root;
    try {
        const Json json = Json::parse(text);
        // The text "null" is valid JSON, and Reader would skip it and return an untouched new
        // save. This Error is not a Json::exception, so it passes the catch below unchanged.
        if (json.is_null()) throw Error("the file holds no record");
        Reader::Read(json, root);
    } catch (const Json::exception& error) {
        throw Error(error.what());
    }
    // Looks up the story and rank tables when the save has those parts, so the tables must be
    // loadable by the time a save is read.
    Repair(root);
    return root;
}
