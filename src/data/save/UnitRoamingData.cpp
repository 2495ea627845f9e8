/*
 * Keeps a record of each unit with its total exp and its talents, and works out the level from the
 * exp through the upgrade table. Records of units and talents are created when they are first
 * asked for, so a lookup can change the save. A saved unit finds its equipment in the save's
 * equipment part, while a unit built for a match carries its own.
 */
#include "data/save/UnitRoamingData.h"

#include "core/MathUtility.h"
#include "core/Search.h"
#include "data/CalculateUnitData.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/UnitTables.h"

UnitUserData::UnitUserData(UnitType unitType, int level, std::vector<EquipmentUserData> equipments,
                           std::vector<UnitTalentUserData> talents)
    : unitType(unitType),
      exp(CalculateExp(level)),
      talents(std::move(talents)),
      equipmentsRuntime(std::move(equipments)) {}

void UnitUserData::SetData(UnitType type, bool unlocked, int totalExp) {
    unitType = type;
    isUnlocked = unlocked;
    exp = totalExp;
}

void UnitUserData::AddExp(int gain) { exp = MathUtility::SaturatingAdd(exp, gain); }

bool UnitUserData::isMaxLevel() const { return Level() == UnitUpgradeTable::Get().MaxLevel(); }

int UnitUserData::CalculateLevel(int exp) { return UnitUpgradeTable::Get().GetLevel(exp); }

int UnitUserData::CalculateExp(int level) { return UnitUpgradeTable::Get().GetExp(level); }

int UnitUserData::GetMaxExp() { return UnitUpgradeTable::Get().GetMaxExp(); }

std::vector<EquipmentUserData> UnitUserData::GetItems() const {
    // An empty list still counts as set, so a bot without equipment wears nothing, rather than
    // what the player's unit of the same type wears.
    if (equipmentsRuntime) return *equipmentsRuntime;
    std::vector<EquipmentUserData> worn;
    for (const EquipmentUserData* piece : BaseRoamingData::Instance().GetEquipmentRoamingData().GetItems(unitType))
        worn.push_back(*piece);
    return worn;
}

UnitTalentUserData& UnitUserData::GetTalent(int id) {
    UnitTalentUserData* known = FindBy(talents, &UnitTalentUserData::id, id);
    return known ? *known : talents.emplace_back(UnitTalentUserData{.id = id});
}

const SkillItemData* UnitUserData::GetTalentData(int id) const {
    return UnitTable::Get(unitType).unitData.talentsData.GetSkillData(id);
}

const std::vector<SkillItemData>& UnitUserData::GetAllTalentData() const {
    return UnitTable::Get(unitType).unitData.talentsData.skills;
}

CalculateUnitData UnitUserData::GetCalculateUnitData() const { return {UnitTable::Get(unitType).unitData, *this}; }

void UnitUserData::RefreshData() {
    // Called for its side effect: it adds a locked record where one is missing and leaves the
    // others alone.
    for (const SkillItemData& row : GetAllTalentData()) GetTalent(row.id);
}

UnitUserData& UnitRoamingData::AddUnit(UnitType unitType) {
    UnitUserData& record = units.emplace_back();
    record.unitType = unitType;
    return record;
}

std::deque<UnitUserData>& UnitRoamingData::Units() {
    // Fills only a completely empty list. A type that is missing from a partly filled one gets its
    // record in GetOrCreateUnit.
    if (units.empty()) {
        for (const UnitType unitType : DataUtility::EnumToList<UnitType>()) AddUnit(unitType);
    }
    return units;
}

UnitUserData& UnitRoamingData::GetOrCreateUnit(UnitType unitType) {
    UnitUserData* known = FindBy(Units(), &UnitUserData::unitType, unitType);
    return known ? *known : AddUnit(unitType);
}

void UnitRoamingData::AddHeroExp(HeroExpType kind, int quantity) {
    // The member pointer tells the shared stack code which field holds the kind.
    AddToStack(itemsExp, &HeroExpUserData::heroExpType, kind, ItemType::HeroExp, quantity);
}

void UnitRoamingData::CleanItemExp() { RemoveEmptyStacks(itemsExp); }

void UnitRoamingData::RefreshData() {
    for (UnitUserData& unit : Units()) unit.RefreshData();
}
