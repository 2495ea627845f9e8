/*
 * Keeps the gained skills in the order of their slots, so an index into skills is also one into
 * passiveSkills. The hero's unlock event starts a chain in which the icon flies to its slot,
 * pulses, and is hidden as the slot is filled.
 */
#include "battle/hud/PasssiveSkillUIManager.h"

#include "combat/growth/UnitLevel.h"
#include "combat/skills/ISkill.h"
#include "data/tables/SkillData.h"
#include "engine/gui/Text.h"
#include "engine/runtime/Text.h"
#include "ui/effects/EffectUIManager.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

void PasssiveSkillUIManager::Init() {
    UnitManager::LocalHero()->unitLevel->OnUnlockPassiveSkill.Add(this,
                                                                  &PasssiveSkillUIManager::OnHandleUnlockPassiveSkill);
}

int PasssiveSkillUIManager::SlotOf(const ISkill& skill) const {
    // With ids 4 and 9 held, 9 gives 1. An unknown id gives 2, the end of the list and so the next
    // free slot.
    return static_cast<int>(std::ranges::find(skills, skill.id, &ISkill::id) - skills.begin());
}

void PasssiveSkillUIManager::OnHandleUnlockPassiveSkill(ISkill& skill) {
    // An unlock that comes while the row is inactive is not entered here.
    if (!object.IsActiveInHierarchy()) return;
    passiveSkillEffect->sprite = skill.sprite;
    // Holds a reference that is tested on landing, since the skill may be gone by then.
    const auto settle = [this, gained = engine::Ref<ISkill>(skill)] {
        passiveSkillEffect->object.SetActive(false);
        if (gained) UnlockPassiveSkill(*gained);
    };
    const auto pulse = [this, settle] {
        EffectUIManager::Instance().ScaleUp(passiveSkillEffect->transform, 1.1f, 0.2f, 1, 0.1f, settle);
    };
    StartRoutine(EffectUIManager::Instance().IEMoveEffect(passiveSkillEffect->object, startPosEffect->Position(),
                                                          passiveSkills.at(SlotOf(skill))->transform.Position(),
                                                          timeMoveEffect, pulse));
}

int PasssiveSkillUIManager::UnlockPassiveSkill(ISkill& skill) {
    const int index = SlotOf(skill);
    // Throws if there are more different skills than slots.
    engine::Image& slot = *passiveSkills.at(index);
    // Only a new skill gets the end index. One that is already held keeps its slot, and just its
    // sprite and value are renewed.
    if (index == std::ssize(skills)) skills.emplace_back(skill);
    slot.object.SetActive(true);
    slot.sprite = skill.sprite;
    // Levels count from 1 and the parameters from 0, so level 1 reads entry 0.
    const float value = skill.skillItemData->GetDescriptionParams(skill.level - 1).at(0);
    slot.object.Children().at(0)->Require<engine::Text>().text = engine::FloatText(value) + " %";
    return index;
}
