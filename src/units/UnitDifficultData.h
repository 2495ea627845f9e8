#pragma once

#include <vector>

#include "data/save/UnitRoamingData.h"

// A preset for the bots that fill a match. Their level is drawn when they are spawned.
struct UnitDifficultData {
    UnitType unitType = UnitType::Samnite;
    float aiLevel = 1;  // how well the brain plays it
    std::vector<UnitTalentUserData> unitTalentUserDatas;
    std::vector<EquipmentUserData> equipmentUserDatas;  // each at its levelEditor
};
