#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseItem.h"
#include "data/SerializableVector3.h"
#include "engine/runtime/Enum.h"
#include "engine/runtime/Random.h"

// Grants and spends items on the save, and small helpers for lists and enums.
// `source` labels a change for the reader of the call. With `saveData` the file is written once, at the end; to get
// several calls into one write, make them inside BaseRoamingData::SaveTogether.
namespace DataUtility {

// A hero or a piece of equipment is unlocked, whatever the quantity. A boost item cannot be granted.
void AddData(const BaseItem& reward, std::string_view source, bool saveData);
void AddData(std::span<const BaseItem> rewards, std::string_view source, bool saveData);
void AddData(int id, int quantity, ItemType type, std::string_view source, bool saveData);
bool IsAddDataIsValid(const std::optional<BaseItem>& reward);

// Does not check the balance, which may go below 0.
void AddSpentData(const BaseItem& cost, std::string_view source, bool saveData);
void AddSpentData(std::span<const BaseItem> costs, std::string_view source, bool saveData);
// For gems and cash. Any other kind is logged as an error and passes.
bool CanSpentData(const BaseItem& cost);
bool CanSpentData(std::span<const BaseItem> costs);
std::vector<BaseItem> GetNotEnoughtItems(std::span<const BaseItem> costs);

// The enum's values, ascending, without the one named None or NONE unless asked.
template <class E>
std::vector<E> EnumToList(bool ignoreNone = true) {
    std::vector<E> values = engine::EnumValues<E>();
    if (ignoreNone) {
        for (const std::string_view name : {"None", "NONE", "none"}) std::erase(values, engine::ParseEnum<E>(name));
    }
    return values;
}

template <class E>
std::vector<int> EnumToListInt(bool ignoreNone = true) {
    std::vector<int> numbers;
    for (const E value : EnumToList<E>(ignoreNone)) numbers.push_back(static_cast<int>(value));
    return numbers;
}

template <class E>
int EnumCount(bool ignoreNone = true) {
    return static_cast<int>(EnumToList<E>(ignoreNone).size());
}

// A copy in random order.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> list) {
    engine::Rng().Shuffle(list);
    return list;
}

std::vector<std::string> ConvertFloatToString(std::span<const float> values);
// The state of a unit that plays this animation, or the fallback for one that belongs to no state.
StateType IsStateType(AnimationType animation, StateType fallback);
// Changes the whole part of the price in a text such as "$4.99" by a percentage, and keeps the rest.
std::string ChangePriceLocal(const std::string& price, float percent);

}  // namespace DataUtility
