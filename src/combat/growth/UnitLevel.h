#pragma once

#include <vector>

#include "engine/runtime/Object.h"

class DynamicUnit;
class ISkill;

// A unit's level and exp inside a match. Every client counts them; only the owner decides what a level grants.
class UnitLevel final : public engine::Component {
public:
    enum class LevelUpSkillType { NONE, ACTIVE, PASSIVE };

    engine::Event<> OnlevelUp;
    engine::Event<int> OnGetExp;  // the way in for all exp; DynamicUnit::AddExp raises it
    engine::Event<ISkill&> OnUnlockPassiveSkill;

    engine::Ref<DynamicUnit> unit;
    std::vector<LevelUpSkillType> levelSkillUnlock;  // entry i is what reaching level i + 1 grants
    std::vector<int> levelExp;                       // entry L is the exp needed to leave level L
    int levelMax = 1;
    int currentLevel = 1;
    int currentExp = 0;  // inside the current level

    void InvokeGetExpTest();
};
