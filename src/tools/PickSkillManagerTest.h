#pragma once

#include <vector>

#include "engine/runtime/Object.h"

class ISkill;

// A prototype, in no scene, of letting the player pick a skill at a level-up from random offers. A picked active skill
// leaves the pool for good; a passive stays on offer until it reaches its highest level.
class PickSkillManagerTest final : public engine::Component {
public:
    engine::Event<> OnlevelUp;
    bool isActiveSkill = false;                               // what the present pick offers
    std::vector<int> levelSkillActive = std::vector<int>(9);  // level i offers active skills when entry i is i
    int level = 0;

    // Fills the pools from the local hero.
    void Init();
    void LevelUp();
    // Each moves what it draws from the pool to the offer; null when the pool is empty.
    ISkill* GetRandomSkill() { return isActiveSkill ? GetRandomActiveSkill() : GetRandomPassiveSkill(); }
    ISkill* GetRandomActiveSkill() { return active.Draw(); }
    ISkill* GetRandomPassiveSkill();

    void RemoveActiveSkill(ISkill& skillActive);
    void MergeListSkillPassive() { passive.ReturnOffers(); }
    void PickSkillCallBack(ISkill& skill) { isActiveSkill ? RemoveActiveSkill(skill) : MergeListSkillPassive(); }
    void PickPassiveSkillCallBack() { MergeListSkillPassive(); }

private:
    struct Pool {
        std::vector<engine::Ref<ISkill>> remaining;
        std::vector<engine::Ref<ISkill>> offered;

        ISkill* Draw();
        void ReturnOffers();
    };

    void OnEnable() override;
    void OnDisable() override { OnlevelUp.RemoveAll(this); }

    Pool active;
    Pool passive;
};
