/*
 * Gives the experience and cash cost of drink and tape stacks from small tables indexed by kind.
 * Both share one cost table, and stack totals saturate instead of overflowing.
 */
#include "data/save/ExpStacks.h"

#include <array>

#include "core/MathUtility.h"

namespace {

using BySize = std::array<int, 3>;

constexpr BySize DrinkExp = {50, 75, 100};
constexpr BySize TapeExp = {25, 50, 75};
constexpr BySize CoinCost = {15, 20, 25};

int Lookup(const BySize& values, auto kind) {
    const int size = static_cast<int>(kind);
    // A kind outside 0 to 2 is worth 0 and costs 0. Kind 1 of the drinks gives 75, so three of
    // them give 225 and cost 60.
    return size >= 0 && size < std::ssize(values) ? values[size] : 0;
}

}  // namespace

int HeroExpUserData::GetExp() const { return Lookup(DrinkExp, heroExpType); }
int HeroExpUserData::GetAllExp() const { return MathUtility::SaturatingMultiply(GetExp(), quantity); }
int HeroExpUserData::GetCoinCost() const { return Lookup(CoinCost, heroExpType); }
int HeroExpUserData::GetAllCoinCost() const { return MathUtility::SaturatingMultiply(GetCoinCost(), quantity); }

int EquipmentExpUserData::GetExp() const { return Lookup(TapeExp, quipmentExpType); }
int EquipmentExpUserData::GetAllExp() const { return MathUtility::SaturatingMultiply(GetExp(), quantity); }
int EquipmentExpUserData::GetCoinCost() const { return Lookup(CoinCost, quipmentExpType); }
int EquipmentExpUserData::GetAllCoinCost() const { return MathUtility::SaturatingMultiply(GetCoinCost(), quantity); }
