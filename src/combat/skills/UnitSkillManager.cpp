/*
 * Collects a unit's skills and talents from the object tree and hands them their rows of the
 * design tables. In both managers SetReference comes first, because SetData and the lookups work
 * on the lists it fills. Talents then take their unlocked state from the player's record, and Init
 * starts those that are ready.
 */
#include "combat/skills/UnitSkillManager.h"

#include "core/Search.h"
#include "data/save/UnitRoamingData.h"
#include "data/tables/SkillData.h"

namespace {

template <class T>
std::vector<engine::Ref<T>> FindBelow(const engine::Object& container) {
    const std::vector<T*> found = container.GetAllInChildren<T>();
    return {found.begin(), found.end()};
}

template <class T>
void GiveRows(const std::vector<engine::Ref<T>>& skills, const SkillData& table) {
    for (ISkill* skill : skills) {
        // A skill without a row keeps the data it had. The others restart at level 0.
        if (const SkillItemData* row = table.GetSkillData(skill->id)) skill->SetData(*row, 0);
    }
}

template <class T>
T* FindById(const std::vector<engine::Ref<T>>& skills, int id) {
    const engine::Ref<T>* found = FindBy(skills, &ISkill::id, id);
    return found ? found->Get() : nullptr;
}

}  // namespace

void UnitSkillManager::SetReference() {
    skills = FindBelow<ISkill>(object);
    skillsActive = FindBelow<ISkillActive>(object);
    skillsPassive = FindBelow<ISkillPassive>(object);
    // The active and passive lists point at these same objects, so one pass over the full list is
    // enough.
    for (ISkill* skill : skills) skill->SetReference();
}

void UnitSkillManager::SetData(const SkillData& skillsData) { GiveRows(skillsActive, skillsData); }

void UnitSkillManager::SetPassiveSkillData(const SkillData& skillsData) { GiveRows(skillsPassive, skillsData); }

void UnitSkillManager::Init() { currentSkillsBoost.clear(); }

ISkill* UnitSkillManager::FindSkill(int id) const { return FindById(skills, id); }

ISkillActive* UnitSkillManager::SkillActiveReady() const {
    const auto ready = std::ranges::find_if(skillsActive, &ISkill::CanSkill);
    return ready != skillsActive.end() ? ready->Get() : nullptr;
}

int UnitSkillManager::HealthSkillCount() const {
    return static_cast<int>(std::ranges::count_if(currentSkillsBoost, &ISkillActive::IsHealthPotion));
}

bool UnitSkillManager::CanAddBoostSkill() const {
    // Potions have their own limit: with two potions and one other item, 3 - 2 = 1 is below 2, so
    // one more fits.
    return std::ssize(currentSkillsBoost) - HealthSkillCount() < mostHeld;
}

void UnitTalentManager::SetReference() {
    skills = FindBelow<ISkillPassive>(object);
    for (ISkill* talent : skills) talent->SetReference();
}

void UnitTalentManager::SetData(const SkillData& skillsData, const std::vector<UnitTalentUserData>& talentsUserData) {
    // Must come before the loop, since each row sets isReady and isUnlocked too and would
    // overwrite the record.
    GiveRows(skills, skillsData);
    for (ISkill* talent : skills) {
        const UnitTalentUserData* record = FindBy(talentsUserData, &UnitTalentUserData::id, talent->id);
        // A talent with no record counts as locked.
        talent->isUnlocked = record && record->isUnlocked;
        talent->isReady = talent->isUnlocked;
    }
}

void UnitTalentManager::Init() {
    for (ISkillPassive* talent : skills) {
        if (!talent->isReady) continue;
        talent->Init();
        talent->SyncInit();
    }
}

ISkillPassive* UnitTalentManager::FindTalent(int id) const { return FindById(skills, id); }
