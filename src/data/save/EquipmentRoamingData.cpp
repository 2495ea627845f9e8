/*
 * Keeps the equipment records of a save and works out their levels. A record stores only its total
 * experience; the level and the progress inside it are computed from the equipment table at each
 * call, so a changed table changes the levels of existing saves. The collection finds records by
 * type, and GetItem is where new ones are added and numbered.
 */
#include "data/save/EquipmentRoamingData.h"

#include <limits>

#include "core/MathUtility.h"
#include "core/Search.h"
#include "data/save/UnitRoamingData.h"
#include "data/tables/UnitTables.h"

EquipmentUserData::EquipmentUserData(EquipmentType equipmentType, int level)
    : equipmentType(equipmentType), exp(CalculateExp(level)) {}

EquipmentUserData::EquipmentUserData(const EquipmentItemData& row) : equipmentType(row.equipmentType) {}

void EquipmentUserData::Equip(UnitType unitType) {
    // Keeps each hero in the list at most once.
    if (!IsEquiped(unitType)) unitEquiped.push_back(unitType);
}

void EquipmentUserData::UnEquip(UnitType unitType) { std::erase(unitEquiped, unitType); }

bool EquipmentUserData::IsEquiped(UnitType unitType) const { return Contains(unitEquiped, unitType); }

const EquipmentItemData* EquipmentUserData::Data() const { return EquipmentTable::Get().FindEquipment(equipmentType); }

void EquipmentUserData::AddExp(int gain) { exp = MathUtility::SaturatingAdd(exp, gain); }

int EquipmentUserData::Level() const { return EquipmentTable::Get().GetLevel(exp); }

bool EquipmentUserData::isMaxLevel() const { return Level() == EquipmentTable::Get().MaxLevel(); }

// If level 2 began at 300 and level 3 at 500, a total of 340 would give 40 here and a span of 200
// in ExpUpdate.
int EquipmentUserData::ExpCurrentLevel() const { return exp - CalculateExp(Level()); }

// At the top level the next level does not exist and counts as 0, so the result is 0 minus the
// current start. Check for that before dividing by it.
int EquipmentUserData::ExpUpdate() const { return CalculateExp(Level() + 1) - CalculateExp(Level()); }

int EquipmentUserData::CalculateExp(int level) { return EquipmentTable::Get().GetExp(level); }

int EquipmentUserData::GetMaxExp() { return EquipmentTable::Get().GetMaxExp(); }

EquipmentUserData& EquipmentRoamingData::GetItem(EquipmentType equipmentType) {
    if (EquipmentUserData* known = FindBy(items, &EquipmentUserData::equipmentType, equipmentType)) return *known;
    EquipmentUserData& record = items.emplace_back(equipmentType);
    // The first id is 1, which leaves 0 to records made outside the save. Removing a record does
    // not lower the counter.
    record.id = SetNextSequenceId();
    return record;
}

EquipmentUserData& EquipmentRoamingData::GetItem(const EquipmentItemData& row) { return GetItem(row.equipmentType); }

std::vector<EquipmentUserData*> EquipmentRoamingData::GetItems(UnitType unitType) {
    std::vector<EquipmentUserData*> worn;
    for (EquipmentUserData& record : items) {
        if (unitType == UnitType::None || record.IsEquiped(unitType)) worn.push_back(&record);
    }
    return worn;
}

void EquipmentRoamingData::RemoveItem(const EquipmentUserData& record) {
    // Matched by type, not by address, so a copy or a bot's record removes the save's own piece of
    // that type. If the argument is itself in the list, it is void after the erase.
    const auto found = std::ranges::find(items, record.equipmentType, &EquipmentUserData::equipmentType);
    if (found != items.end()) items.erase(found);
}

std::int64_t EquipmentRoamingData::SetNextSequenceId() {
    // Stays at the largest value, since going past it would be signed overflow.
    if (sequenceId < std::numeric_limits<std::int64_t>::max()) ++sequenceId;
    return sequenceId;
}

bool EquipmentRoamingData::IsUnlocked(EquipmentType equipmentType) const {
    // Searches directly because GetItem would add a record just for being asked.
    const EquipmentUserData* record = FindBy(items, &EquipmentUserData::equipmentType, equipmentType);
    return record && record->isUnlocked;
}

void EquipmentRoamingData::Equip(EquipmentUserData& record, const UnitUserData& hero) { hero.Equip(record); }

void EquipmentRoamingData::UnEquip(EquipmentUserData& record, const UnitUserData& hero) { hero.UnEquip(record); }

void EquipmentRoamingData::AddEquipmentExp(EquipmentExpType kind, int quantity) {
    AddToStack(itemExps, &EquipmentExpUserData::quipmentExpType, kind, ItemType::EquipmentExp, quantity);
}

void EquipmentRoamingData::CleanItemExps() { RemoveEmptyStacks(itemExps); }

void EquipmentRoamingData::RefreshData() {
    // Called for its side effect: missing types get a locked record, while known ones keep their
    // experience and unlock state. Repeating it changes nothing.
    for (const EquipmentItemData& row : EquipmentTable::Get().Equipments()) GetItem(row);
}
