/*
 * Changes the saved heroes and equipment in bulk or by random draw. The helpers fetch the live
 * roaming data, each edit alters it in place, and Save then writes it once at the end, after any
 * loop. Callers that run several edits in a row can group the writes themselves.
 */
#include "tools/DataEditor.h"

#include "core/GameSetup.h"
#include "core/Log.h"
#include "core/MathUtility.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/UnitTables.h"
#include "engine/runtime/Random.h"

namespace {

constexpr int expItemKinds = 3;
constexpr int expItemsGiven = 100;

UnitRoamingData& Heroes() { return BaseRoamingData::Instance().GetUnitRoamingData(); }
EquipmentRoamingData& Equipment() { return BaseRoamingData::Instance().GetEquipmentRoamingData(); }
void Save() { BaseRoamingData::Instance().SaveData(); }

// The scene's limits; a scene without a start-up component has the defaults.
int HeroLevelLimit() {
    const GameSetup* setup = GameSetup::Instance();
    return setup ? setup->heroLevelLimit : GameSetup::defaultHeroLevelLimit;
}

int EquipmentLevelLimit() {
    const GameSetup* setup = GameSetup::Instance();
    return setup ? setup->equipmentLevelLimit : GameSetup::defaultEquipmentLevelLimit;
}

// Serves both experience enums, which must therefore number their kinds from zero for the cast to
// give a valid one.
template <class Kind>
Kind DrawExpItem() {
    const auto kind = static_cast<Kind>(MathUtility::Random(0, expItemKinds));
    Log::Info("Add ", expItemsGiven, " ", kind);
    return kind;
}

}  // namespace

namespace DataEditor {

void ClearData() { BaseRoamingData::ClearData(); }

void UnlockEquipment() {
    // The draw is from the whole table, not just the locked pieces, so it can land on one already
    // owned.
    Equipment().Unlock(engine::Rng().Pick(EquipmentTable::Get().Equipments()));
    Save();
}

void UnlockAllEquipment() {
    for (const EquipmentItemData& row : EquipmentTable::Get().Equipments()) Equipment().Unlock(row);
    Save();
}

void UnlockAllHeroes() {
    for (UnitUserData& hero : Heroes().Units()) {
        hero.isUnlocked = true;
        // Replaces the hero's experience instead of adding to it, so repeating the edit gives the
        // same result.
        hero.exp = UnitUserData::CalculateExp(HeroLevelLimit());
    }
    Save();
}

void EquipAll() {
    for (EquipmentUserData& piece : Equipment().items) {
        for (const UnitUserData& hero : Heroes().Units()) hero.Equip(piece);
        piece.exp = EquipmentUserData::CalculateExp(EquipmentLevelLimit());
    }
    Save();
}

void UnlockAllTalent() {
    for (UnitUserData& hero : Heroes().Units()) {
        // Goes through the talents of locked heroes too, as nothing here checks `isUnlocked`.
        for (const SkillItemData& talent : hero.GetAllTalentData()) hero.UnlockTalent(talent.id);
    }
    Save();
}

void AddHeroExp() {
    Heroes().AddHeroExp(DrawExpItem<HeroExpType>(), expItemsGiven);
    Save();
}

void AddEquipmentExp() {
    Equipment().AddEquipmentExp(DrawExpItem<EquipmentExpType>(), expItemsGiven);
    Save();
}

}  // namespace DataEditor
