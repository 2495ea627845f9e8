#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/save/EquipmentRoamingData.h"
#include "data/save/ExpStacks.h"
#include "data/save/ISaveRoamingData.h"

class CalculateUnitData;
struct SkillItemData;

// One talent of a hero; the id is that of its row in the hero's table.
struct UnitTalentUserData {
    int id = 0;
    bool isUnlocked = false;
};

// One hero of the player, or a bot made for a match.
class UnitUserData {
public:
    UnitType unitType = UnitType::Samnite;
    bool isUnlocked = false;
    int exp = 0;  // in all
    std::vector<UnitTalentUserData> talents;

    UnitUserData() = default;
    // For a unit outside the save, which carries its equipment itself.
    UnitUserData(UnitType unitType, int level, std::vector<EquipmentUserData> equipments,
                 std::vector<UnitTalentUserData> talents);
    void SetData(UnitType type, bool unlocked, int totalExp);

    void AddExp(int gain);
    int Level() const { return CalculateLevel(exp); }  // from 0
    bool isMaxLevel() const;
    static int CalculateLevel(int exp);
    // The total at which a level begins; for a level that does not exist, an error in the log and 0.
    static int CalculateExp(int level);
    static int GetMaxExp();

    // Copies of the pieces that it wears. EquipmentRoamingData::GetItems gives the saved records themselves.
    std::vector<EquipmentUserData> GetItems() const;
    void Equip(EquipmentUserData& piece) const { piece.Equip(unitType); }
    void UnEquip(EquipmentUserData& piece) const { piece.UnEquip(unitType); }
    bool IsEquiped(const EquipmentUserData& piece) const { return piece.IsEquiped(unitType); }

    // Adds a locked record when the talent has none, so do not keep the reference.
    UnitTalentUserData& GetTalent(int id);
    void UnlockTalent(int id) { GetTalent(id).isUnlocked = true; }
    bool IsTalentUnlocked(int id) { return GetTalent(id).isUnlocked; }
    void ResetTalent() { talents.clear(); }
    // From the hero's table; null when it has no such talent.
    const SkillItemData* GetTalentData(int id) const;
    const std::vector<SkillItemData>& GetAllTalentData() const;

    CalculateUnitData GetCalculateUnitData() const;
    // Gives every talent of the table a record.
    void RefreshData();

private:
    std::optional<std::vector<EquipmentUserData>> equipmentsRuntime;
};

// The save's heroes, the one chosen for battle, and the stock of energy drinks.
class UnitRoamingData final : public ISaveRoamingData {
public:
    UnitType indexUnitSelectBattle = UnitType::None;  // until the player has chosen
    std::vector<HeroExpUserData> itemsExp;

    // A new save gets a locked record for every unit type, bots too. Adding one leaves the others where they are.
    std::deque<UnitUserData>& Units();
    UnitUserData& GetUnit(UnitType unitType) { return GetOrCreateUnit(unitType); }
    UnitUserData& GetOrCreateUnit(UnitType unitType);
    void UnlockUnit(UnitType unitType) { GetOrCreateUnit(unitType).isUnlocked = true; }

    void AddHeroExp(HeroExpType kind, int quantity);
    // Removes the stacks that are used up.
    void CleanItemExp();

    void RefreshData() override;

private:
    friend class SaveFormat;
    UnitUserData& AddUnit(UnitType unitType);

    std::deque<UnitUserData> units;
};
