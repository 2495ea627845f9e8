#pragma once

#include <vector>

#include "engine/runtime/Object.h"

class DynamicUnit;
class ISkill;
class ISkillPassive;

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
    int expOnAKill = 110;

    void SetReference();
    // Null when every passive is at its highest level. The first on-hit passive drawn shuts out the others.
    ISkill* GetRandomPassiveSkill();

    // Has every client give the unit a little exp.
    void InvokeGetExpTest();
    void LogStateSkill() const;

private:
    void OnStart() override { Init(); }
    void OnDisable() override;

    void Init();
    void OnKillHandle();
    void OnGetExpHandle(int exp);
    void LevelUp();
    void OnlevelUpHandle();
    void UnlockSkill();
    void UnlockActiveSkill();
    void UnlockPassiveSkill();
    void UpdateExpUI(bool levelUp) const;

    LevelUpSkillType levelSkillType = LevelUpSkillType::NONE;  // what the latest level grants
    std::vector<engine::Ref<ISkillPassive>> listPassiveSkill;  // those that can still be drawn
};
