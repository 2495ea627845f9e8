#pragma once

#include <vector>

#include "combat/skills/ISkillActive.h"

struct SkillData;
struct UnitTalentUserData;

// Lists the skills and passives on its object and below, and the boost items that the unit holds.
class UnitSkillManager final : public engine::Component {
public:
    static constexpr int mostHeld = 2;  // potions, and as many other items

    std::vector<engine::Ref<ISkill>> skills;  // in tree order
    std::vector<engine::Ref<ISkillActive>> skillsActive;
    std::vector<engine::Ref<ISkillPassive>> skillsPassive;
    std::vector<engine::Ref<ISkillBoost>> currentSkillsBoost;  // in the order picked up

    void SetReference();
    void SetData(const SkillData& skillsData);
    void SetPassiveSkillData(const SkillData& skillsData);
    // Drops the items held.
    void Init();

    ISkill* FindSkill(int id) const;
    // The first that can be cast.
    ISkillActive* SkillActiveReady() const;

    int HealthSkillCount() const;
    bool CanAddBoostSkill() const;
    bool CanAddHealthSkill() const { return HealthSkillCount() < mostHeld; }
    bool CanPlayHealthSkill() const { return HealthSkillCount() > 0; }
};

// Lists the talents on its object and below, and starts those that the unit's record has unlocked.
class UnitTalentManager final : public engine::Component {
public:
    std::vector<engine::Ref<ISkillPassive>> skills;

    void SetReference();
    void SetData(const SkillData& skillsData, const std::vector<UnitTalentUserData>& talentsUserData);
    // On the owner's client; the talents have their copies started.
    void Init();

    ISkillPassive* FindTalent(int id) const;
    template <class T>
    T* GetSkillUnlocked() const {
        for (ISkillPassive* talent : skills) {
            if (T* match = dynamic_cast<T*>(talent); match && talent->isReady) return match;
        }
        return nullptr;
    }
};
