/*
 * Runs a cast from its start to its end. PlaySkill starts the cooldown through BeginCast, plays
 * the effects on the caster and waits for the animation; EndSkill then releases the unit and tells
 * the listeners. A timer on IECooldown makes the skill ready again, independently of the cast's
 * end. Boost items share only BeginCast and finish at once.
 */
#include "combat/skills/ISkillActive.h"

#include "combat/effects/EffectPool.h"
#include "core/Constants.h"
#include "core/GamePlayUtility.h"
#include "core/InvokeUtility.h"
#include "core/ParseDataKeyConstants.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/animation/IAnimation.h"

namespace {

constexpr float longestCooldown = 50;
constexpr float shortestAttackDelay = 0.1f;

void PlayOnCaster(const TriggerEffectData& entry, DynamicUnit& caster) {
    IEffect* effect = EffectPool::Play(entry.effectTemplate,
                                       {&caster, nullptr, entry.duration, caster.Position(), entry.LookDirection()});
    // The place depends on the position type of the effect itself, which is known only once it has
    // been played.
    if (effect) effect->UpdatePosition(GamePlayUtility::GetEffectPosition(caster, effect->effectPositionType));
}

}  // namespace

void ISkillActive::SetReference() {
    ISkill::SetReference();
    for (TriggerEffectData& entry : effects) {
        if (!entry.unit) entry.unit = unit;
    }
}

void ISkillActive::SetData(const SkillItemData& skillData, int newLevel) {
    ISkill::SetData(skillData, newLevel);
    // A timer left running would set isReady on a skill that the new data has just locked.
    CancelInvoke(&ISkillActive::IECooldown);
    timeCooldownFinish = 0;
    tableCooldown = skillData.GetValue(ParseDataKeyConstants::COOLDOWN, level);
    cooldown = tableCooldown;
    rangeAutoDetect = skillData.GetValue(ParseDataKeyConstants::RANGE_AUTO_DETECT, level);
    skillRange = skillData.GetValue(ParseDataKeyConstants::RANGE, level);
    skillMinRange = skillData.GetValue(ParseDataKeyConstants::MIN_RANGE, level);
}

// A boost skill has no unit until it is first picked up.
float ISkillActive::SkillRangeOffset() const { return unit ? unit->skillRangeOffsetPercent * skillRange : 0; }

float ISkillActive::TimeCooldownRemain() const { return std::max(timeCooldownFinish - engine::GameTime(), 0.0f); }

void ISkillActive::StartCooldown(float seconds) {
    timeCooldownFinish = engine::GameTime() + seconds;
    // The timer of an earlier cooldown would otherwise end this one too soon.
    CancelInvoke(&ISkillActive::IECooldown);
    InvokeUtility::Invoke(this, &ISkillActive::IECooldown, seconds);
}

std::string ISkillActive::SkillAnimationTag() const { return "Skill" + std::to_string(id); }

void ISkillActive::BeginCast() {
    isReady = false;
    // Starts from the table's value each time, so reductions don't pile up: 10 seconds at 0.2 give
    // 8. A reduction above 1 gives 0, and nothing exceeds 50.
    cooldown = std::clamp(tableCooldown * (1 - unit->coolDownSkill), 0.0f, longestCooldown);
    StartCooldown(cooldown);
    unit->canDoHit = canDoHit1;
    unit->victimHurtEffect = triggerEffect;
}

void ISkillActive::PlaySkill(engine::Vec3) {
    BeginCast();
    if (canSetReadyToAttack) {
        timeReadyToAttackAvaiable = engine::GameTime() + unit->AttackSpeedTime();
        unit->InvokeReadyToAttack(unit->AttackSpeedTime());
    }
    InvokeWaitEndSkill([this] { EndSkill(); }, ConfigConstants::DefaultAnimationToIdleTimeOut);
    for (const TriggerEffectData& entry : effects) PlayOnCaster(entry, *unit);
}

void ISkillActive::EndSkill() {
    unit->EndCast(*this);
    if (canSetReadyToAttack) {
        // Waits out what is left of the attack time counted from the cast. With 1.2 seconds, a
        // cast that ends after 0.5 leaves 0.7, and one that ends after 2 still waits 0.1.
        unit->InvokeReadyToAttack(std::max(shortestAttackDelay, timeReadyToAttackAvaiable - engine::GameTime()));
    }
    unit->OnEndSkill.Raise(*unit, *this);
}

void ISkillActive::InvokeWaitEndSkill(engine::Action onComplete, float timeOut) {
    StartRoutine(unit->unitAnimation->IEWaitEndAnimation(SkillAnimationTag(), timeOut, std::move(onComplete)));
}

void ISkillActive::PlayTriggerSound() const {
    if (triggerSound) unit->PlaySound({triggerSound});
}

void ISkillBoost::SetData(const SkillItemData& skillData, int newLevel) {
    ISkillActive::SetData(skillData, newLevel);
    // Kept apart because BeginCast overwrites cooldown with the user's reduced value.
    coolDownTime = cooldown;
}

void ISkillBoost::PlaySkill(engine::Vec3) {
    BeginCast();
    unit->EndCast(*this);
}
