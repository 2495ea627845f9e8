/*
 * Links a HUD slot to its skill's cooldown. The hero's cast event records the full length, and
 * each frame shows the remaining time as a share of it.
 */
#include "battle/hud/SkillButton.h"

#include "combat/aiming/UniversalButton.h"
#include "combat/skills/ISkillActive.h"
#include "engine/gui/Image.h"
#include "ui/widgets/BaseButton.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

void SkillButton::Init() {
    DynamicUnit* player = UnitManager::LocalHero();
    if (!player) return;
    // Removing first keeps a repeated Init from subscribing twice.
    player->OnSkill.RemoveAll(this);
    player->OnSkill.Add(this, &SkillButton::ResetCoolDownTime);
}

void SkillButton::SetIsUnlock(bool value) {
    isUnlock = value;
    if (auto* press = object.Get<BaseButton>()) press->activeEffect = value;
}

void SkillButton::ResetCoolDownTime(DynamicUnit&, ISkillActive& skill, engine::Vec3) {
    // The hero's event also reports casts of other skills.
    if (skill.id != id) return;
    coolDownTime = skill.TimeCooldownRemain();
    coolDownSkill->fillAmount = 1;
}

void SkillButton::DecreaseCoolDownTime(float timeOffset) {
    // With 5 seconds left, an offset of 2 restarts the cooldown at 3, and one of 8 at 0.
    if (skillActive) skillActive->StartCooldown(std::max(skillActive->TimeCooldownRemain() - timeOffset, 0.0f));
}

void SkillButton::OnFrame() {
    if (!skillActive) return;
    // The test avoids a division by zero before the first cast. With 2 of 8 seconds left the fill
    // is 0.25.
    if (coolDownTime > 0) coolDownSkill->fillAmount = skillActive->TimeCooldownRemain() / coolDownTime;
    object.Require<UniversalButton>().SetActive(skillActive->CanSkill() && isUnlock);
}
