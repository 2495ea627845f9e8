/*
 * Connects passives and talents to their unit's events and spreads their effects to the other
 * clients.
 */
#include "combat/skills/Perk.h"

#include "combat/effects/EffectPool.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/MathUtility.h"
#include "units/UnitNetwork.h"

void Perk::SetData(const SkillItemData& skillData, int newLevel) {
    StopListening();
    ISkillPassive::SetData(skillData, newLevel);
}

bool Perk::Draw(std::string_view chanceKey) const { return MathUtility::GetBool(Value(chanceKey)); }

void Perk::Replay(const IUnit& victim) const {
    // Compares the object and not just the id, so a level-up passive whose id matches a talent's
    // is still sent as a passive.
    const bool isTalent = unit->unitTalent->FindTalent(id) == this;
    unit->unitNetwork->SyncBuffEffect(id, victim, isTalent);
}

void Perk::ApplyEverywhere(IUnit& victim) {
    SyncBuffEffect(victim);
    Replay(victim);
}

void Perk::Afflict(const std::string& effect, IUnit& victim, float duration, float totalDamage) const {
    // A replay passes a totalDamage of 0.
    EffectPool::Play(effect, BurnEffectData(unit, victim, duration, totalDamage));
}
