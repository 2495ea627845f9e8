#pragma once

// The testers' edits of the save. Each writes it.
namespace DataEditor {

void ClearData();
// One piece, drawn at random.
void UnlockEquipment();
void UnlockAllEquipment();
// At the highest level.
void UnlockAllHeroes();
// Every saved piece, at the highest level, on every unit.
void EquipAll();
void UnlockAllTalent();
// A hundred items of a random kind.
void AddHeroExp();
void AddEquipmentExp();

}  // namespace DataEditor
