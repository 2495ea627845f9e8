/*
 * Holds the state that all skills share: the link to the unit, the row of the design table with
 * the level, and the ready and unlocked flags.
 */
#include "combat/skills/ISkill.h"

#include "core/ParseDataKeyConstants.h"
#include "units/DynamicUnit.h"
#include "units/UnitNetwork.h"

void ISkill::UnlockSkill() {
    isReady = true;
    isUnlocked = true;
}

float ISkill::Value(std::string_view key) const { return skillItemData->GetValue(key, level); }

void ISkill::SetReference() {
    if (!unit) unit = object.GetInParents<DynamicUnit>();
}

void ISkill::SetData(const SkillItemData& skillData, int newLevel) {
    skillItemData = &skillData;
    level = newLevel;
    isReady = skillData.isReady;
    isUnlocked = skillData.isReady;
    // The rows of talents and boost items have no levels.
    const StatSkillItemData* highest = skillData.GetStat(ParseDataKeyConstants::MAX_LEVEL, level);
    // Without such a value maxLevel is 0, so IsMaxLevel is true even at level 0.
    maxLevel = highest ? static_cast<int>(highest->Value()) : 0;
    name = skillData.nameKey;
    description = skillData.descriptionKey;
    sprite = skillData.spriteSkill;
}

// The unit stands in as its own victim, and the first flag marks the sender as a talent, as in
// Perk::Replay.
void ISkillPassive::SyncInit() { unit->unitNetwork->SyncBuffEffect(id, *unit, true, true); }
