/*
 * Applies gains and costs to the currencies, equipment and heroes in the save. The AddData
 * overloads all end in the one for a list, which passes each entry to Grant and then saves once if
 * asked. Spending takes the same way with negated quantities and does not look at the balance, so
 * a caller asks CanSpentData first. The remaining functions turn floats, animations and price
 * texts into other forms.
 */
#include "data/DataUtility.h"

#include <charconv>

#include "core/Log.h"
#include "core/MathUtility.h"
#include "data/save/BaseRoamingData.h"

using MathUtility::SaturatingAdd;

namespace {

CurrencyRoamingData& Wallet() { return BaseRoamingData::Instance().GetCurrencyRoamingData(); }

void Grant(const BaseItem& reward) {
    const auto [id, quantity, type] = reward;
    Log::Info("itemType: ", type, ", quantity: ", quantity, "id : ", id);
    BaseRoamingData& save = BaseRoamingData::Instance();
    switch (type) {
        // The quantity is negative when spending. A plain sum could overflow an int, which is
        // undefined in C++.
        case ItemType::Gem: return Wallet().SetGem(SaturatingAdd(Wallet().Gem(), quantity));
        case ItemType::Cash: return Wallet().SetCash(SaturatingAdd(Wallet().Cash(), quantity));
        case ItemType::Ticket: return Wallet().SetTicket(SaturatingAdd(Wallet().Ticket(), quantity));
        case ItemType::Equipment: return save.GetEquipmentRoamingData().Unlock(static_cast<EquipmentType>(id));
        case ItemType::Hero: return save.GetUnitRoamingData().UnlockUnit(static_cast<UnitType>(id));
        case ItemType::HeroExp: return save.GetUnitRoamingData().AddHeroExp(static_cast<HeroExpType>(id), quantity);
        case ItemType::EquipmentExp:
            return save.GetEquipmentRoamingData().AddEquipmentExp(static_cast<EquipmentExpType>(id), quantity);
        // Boost items end here: the error is logged, the save stays as it was, and the rest of the
        // list is still granted.
        default: Log::Error("[Data] Reward not implement: ", type);
    }
}

}  // namespace

namespace DataUtility {

void AddData(const BaseItem& reward, std::string_view source, bool saveData) {
    AddData(std::span(&reward, 1), source, saveData);
}

void AddData(std::span<const BaseItem> rewards, std::string_view /*source*/, bool saveData) {
    for (const BaseItem& reward : rewards) Grant(reward);
    // Saving after the loop puts the whole list into one write. An empty list still saves when
    // asked to.
    if (saveData) BaseRoamingData::Instance().SaveData();
}

void AddData(int id, int quantity, ItemType type, std::string_view source, bool saveData) {
    AddData(BaseItem{id, quantity, type}, source, saveData);
}

bool IsAddDataIsValid(const std::optional<BaseItem>& reward) { return reward && reward->type != ItemType::BoostItem; }

void AddSpentData(const BaseItem& cost, std::string_view source, bool saveData) {
    AddSpentData(std::span(&cost, 1), source, saveData);
}

void AddSpentData(std::span<const BaseItem> costs, std::string_view source, bool saveData) {
    std::vector<BaseItem> debits(costs.begin(), costs.end());
    // Works on a copy, so the caller's costs keep their sign. A cost of 5 becomes -5, and Grant
    // takes a balance of 20 to 15. Plain negation would overflow for the lowest int, which has no
    // positive counterpart.
    for (BaseItem& debit : debits) debit.quantity = MathUtility::SaturatingMultiply(debit.quantity, -1);
    AddData(debits, source, saveData);
}

bool CanSpentData(const BaseItem& cost) {
    if (cost.type == ItemType::Gem) return Wallet().Gem() >= cost.quantity;
    if (cost.type == ItemType::Cash) return Wallet().Cash() >= cost.quantity;
    Log::Error("[Data] Not implement: ", cost.type);
    return true;
}

// An empty list of costs lacks nothing and therefore passes.
bool CanSpentData(std::span<const BaseItem> costs) { return GetNotEnoughtItems(costs).empty(); }

std::vector<BaseItem> GetNotEnoughtItems(std::span<const BaseItem> costs) {
    std::vector<BaseItem> lacking;
    for (const BaseItem& cost : costs) {
        if (!CanSpentData(cost)) lacking.push_back(cost);
    }
    return lacking;
}

std::vector<std::string> ConvertFloatToString(std::span<const float> values) {
    std::vector<std::string> texts;
    for (const float value : values) texts.push_back(engine::FloatText(value));
    return texts;
}

StateType IsStateType(AnimationType animation, StateType fallback) {
    using enum AnimationType;
    if (animation == IDLE) return StateType::Idle;
    // This and the next two tests rely on the numeric order of AnimationType: a value inserted
    // between two bounds takes on that state.
    if (animation >= RUN && animation <= RUN_LAYER2) return StateType::Move;
    if (animation >= ATK1 && animation <= ATK4) return StateType::Attack;
    if (animation >= SKILL1 && animation <= SKILL8) return StateType::Skill;
    return animation == DEAD ? StateType::Die : fallback;
}

// A price with grouping separators has no one whole part to scale, so it is refused rather than garbled.
std::string ChangePriceLocal(const std::string& price, float percent) {
    constexpr char Digits[] = "0123456789";
    // Without a digit the position becomes the end of the text, so from_chars gets an empty range
    // and reports an error instead of starting beyond the text.
    const std::size_t first = std::min(price.find_first_of(Digits), price.size());
    int whole = 0;
    const auto [end, error] = std::from_chars(price.data() + first, price.data() + price.size(), whole);
    // Valid after a failure too: from_chars then returns its start when it found no number, or the
    // place behind the digits when the number was too large.
    const std::string rest = price.substr(end - price.data());
    const std::size_t lastDigit = rest.find_last_of(Digits);
    // The character right after the whole part may be a decimal mark, so the search starts at 1.
    // In ".99" only digits follow and the price is accepted. In ",234.50" the point at 4 comes
    // before the last digit at 6, so it is refused.
    const bool grouped = lastDigit != std::string::npos && rest.find_first_not_of(Digits, 1) < lastDigit;
    if (error != std::errc{} || grouped) {
        Log::Error("[Data] Cannot change the price: ", price);
        return price;
    }
    // The percentage is a change, not a share: 50 turns "$4.99" into "$6.99" and -50 into "$2.99".
    // llrint normally rounds halves to the even side, so 3 raised by 50 gives 4.
    return price.substr(0, first) + std::to_string(std::llrint(whole * (percent / 100.0 + 1))) + rest;
}

}  // namespace DataUtility
