/*
 * Draws random skills from an active and a passive pool. LevelUp decides the kind and raises the
 * event that opens the dialog; draws then move skills into the offer, and the pick callback
 * returns them.
 */
#include "tools/PickSkillManagerTest.h"

#include "combat/skills/UnitSkillManager.h"
#include "core/InvokeUtility.h"
#include "engine/runtime/Random.h"
#include "screens/dialogs/Dialogs.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

void PickSkillManagerTest::OnEnable() {
    InvokeUtility::Invoke(this, &PickSkillManagerTest::Init, 0.1f);
    OnlevelUp.Add(this, [] { PickSkillDialog::Show(); });
}

void PickSkillManagerTest::Init() {
    const DynamicUnit* hero = UnitManager::LocalHero();
    // Without a hero the pools stay as they were.
    if (!hero) return;
    const UnitSkillManager& skills = *hero->unitSkill;
    active = {.remaining = {skills.skillsActive.begin(), skills.skillsActive.end()}};
    passive = {.remaining = {skills.skillsPassive.begin(), skills.skillsPassive.end()}};
}

void PickSkillManagerTest::LevelUp() {
    // With entry 3 set to 3, level 3 offers active skills. Past the end of the list the last kind
    // stays.
    if (++level < std::ssize(levelSkillActive)) isActiveSkill = levelSkillActive[level] == level;
    OnlevelUp.Raise();
}

ISkill* PickSkillManagerTest::GetRandomPassiveSkill() {
    std::erase_if(passive.remaining, [](const ISkill* skill) { return skill->IsMaxLevel(); });
    return passive.Draw();
}

void PickSkillManagerTest::RemoveActiveSkill(ISkill& skillActive) {
    // The picked skill must leave the offer first, or it would return to the pool with the others.
    std::erase(active.offered, engine::Ref<ISkill>(skillActive));
    active.ReturnOffers();
}

ISkill* PickSkillManagerTest::Pool::Draw() {
    if (remaining.empty()) return nullptr;
    const engine::Ref<ISkill> drawn = engine::Rng().Pick(remaining);
    std::erase(remaining, drawn);
    return offered.emplace_back(drawn);
}

void PickSkillManagerTest::Pool::ReturnOffers() {
    remaining.insert(remaining.end(), offered.begin(), offered.end());
    offered.clear();
}
