#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "data/save/ExpStacks.h"
#include "data/save/ISaveRoamingData.h"

struct EquipmentItemData;
class UnitUserData;

// One piece of equipment, of the player or of a bot. Several heroes can wear it at once.
class EquipmentUserData {
public:
    std::int64_t id = 0;  // given by the save; 0 in a record made elsewhere
    EquipmentType equipmentType = EquipmentType::None;
    bool isUnlocked = false;
    std::vector<UnitType> unitEquiped;
    int exp = 0;          // in all
    int levelEditor = 0;  // the level that a bot's preset asks for; never saved

    EquipmentUserData() = default;
    // These make locked records.
    explicit EquipmentUserData(EquipmentType equipmentType, int level = 0);
    explicit EquipmentUserData(const EquipmentItemData& row);

    void Equip(UnitType unitType);
    void UnEquip(UnitType unitType);
    bool IsEquiped(UnitType unitType) const;

    // Its row of the equipment table; null for None.
    const EquipmentItemData* Data() const;

    void AddExp(int gain);
    int Level() const;  // from 0
    int CalculateLevel() const { return Level(); }
    bool isMaxLevel() const;
    int ExpCurrentLevel() const;  // gained inside the current level
    int ExpUpdate() const;        // the current level's span; not positive at the top level
    // The total at which a level begins; 0 for a level that does not exist.
    static int CalculateExp(int level);
    static int GetMaxExp();
};

// The save's equipment: at most one record for each type, and the stock of duct tape.
class EquipmentRoamingData final : public ISaveRoamingData {
public:
    std::deque<EquipmentUserData> items;  // adding a record leaves the others where they are
    std::int64_t sequenceId = 0;          // the last id given
    std::vector<EquipmentExpUserData> itemExps;

    // Adds a locked record when the type has none.
    EquipmentUserData& GetItem(EquipmentType equipmentType);
    EquipmentUserData& GetItem(const EquipmentItemData& row);
    EquipmentUserData& AddItem(const EquipmentItemData& row) { return GetItem(row); }
    // The pieces that a hero wears; all pieces for None.
    std::vector<EquipmentUserData*> GetItems(UnitType unitType);
    // Pointers to any of the records are void afterwards.
    void RemoveItem(const EquipmentUserData& record);
    std::int64_t SetNextSequenceId();

    void Unlock(EquipmentType equipmentType) { Unlock(GetItem(equipmentType)); }
    void Unlock(const EquipmentItemData& row) { Unlock(GetItem(row)); }
    static void Unlock(EquipmentUserData& record) { record.isUnlocked = true; }
    bool IsUnlocked(EquipmentType equipmentType) const;
    static void Equip(EquipmentUserData& record, const UnitUserData& hero);
    static void UnEquip(EquipmentUserData& record, const UnitUserData& hero);

    void AddEquipmentExp(EquipmentExpType kind, int quantity);
    // Removes the stacks that are used up.
    void CleanItemExps();

    // Gives every piece of the table a record.
    void RefreshData() override;
};
