/*
 * Provides the cast cycle and the helpers that hero skills are built from. SetData reads the
 * numbers, PlaySkill starts the animation and calls Cast, and a listening skill then receives the
 * caster's animation events until it stops or the wait ends. MeleeSkill builds on this: a matching
 * event opens a volume, whose contacts are filtered and passed to OnHit. Delayed steps run as
 * routines of the skill, so StopAllRoutines in CancelSkill is enough to drop them.
 */
#include "combat/skills/heroes/HeroSkill.h"

#include "combat/bullets/BulletPool.h"
#include "combat/effects/EffectPool.h"
#include "core/ParseDataKeyConstants.h"
#include "engine/graphics/ParticleSystem.h"
#include "units/DynamicUnit.h"

using engine::Vec3;

namespace {

constexpr float knockoutDuration = 1;
constexpr float jumpEffectDuration = 1;

// Both parameters are taken by value, so the coroutine keeps its own copy of the step after the
// caller has returned.
engine::Routine RunLater(float seconds, engine::Action step) {
    co_await engine::Seconds(seconds);
    step();
}

}  // namespace

void HeroSkill::SetData(const SkillItemData& skillData, int newLevel) {
    ISkillActive::SetData(skillData, newLevel);
    ReadValues();
}

// An override that leaves this out keeps damagePercent at 0, and DealDamage then deals nothing.
void HeroSkill::ReadValues() { damagePercent = Value(ParseDataKeyConstants::DAMAGE_PERCENT); }

void HeroSkill::PlaySkill(Vec3 position) {
    ISkillActive::PlaySkill(position);
    unit->SetAnimation(type);
    Cast(position);
}

void HeroSkill::CancelSkill() {
    StopAllRoutines();
    StopListening();
    unit->StopMoveSkill();
}

float HeroSkill::AimDistance(Vec3 position) const { return glm::distance(unit->Position(), position); }

Vec3 HeroSkill::Ahead(float distance) const { return unit->Position() + unit->Direction() * distance; }

bool HeroSkill::IsVictim(const IUnit* touched) const { return touched && touched != unit.Get(); }

void HeroSkill::Listen() {
    // Removing first keeps a single subscription, since with two of them one event would strike
    // twice.
    StopListening();
    unit->OnTriggerAnimation.Add(this, &HeroSkill::HandleOnTriggerAnimation);
}

void HeroSkill::StopListening() { unit->OnTriggerAnimation.RemoveAll(this); }

void HeroSkill::ListenUntilEnd(float timeOut, engine::Action onEnd) {
    const auto end = [this, onEnd = std::move(onEnd)] {
        // Listening ends before the callback, so a callback that listens anew is not undone.
        StopListening();
        if (onEnd) onEnd();
    };
    Listen();
    InvokeWaitEndSkill(end, timeOut);
}

engine::RoutineHandle HeroSkill::After(float seconds, engine::Action step) {
    return StartRoutine(RunLater(seconds, std::move(step)));
}

void HeroSkill::DealDamage(IUnit& victim, AttackType attackType) const {
    // The percent is a plain factor: 200 damage at 1.5 makes 300. The IsMine test keeps the
    // clients from each dealing the same hit.
    if (unit->IsMine()) victim.SyncTakeDamage(unit->Damage() * damagePercent, attackType, unit);
}

void HeroSkill::Afflict(const std::string& effect, IUnit& victim, float duration) const {
    EffectPool::Play(effect, {unit, &victim, duration});
}

void HeroSkill::KnockOut(const std::string& effect, IUnit& victim) const { Afflict(effect, victim, knockoutDuration); }

void HeroSkill::Slow(const std::string& effect, IUnit& victim, float percent, float duration) const {
    // The share is turned into an absolute loss at the moment of the hit: 0.3 of a move speed of 5
    // takes off 1.5.
    const StatChange change{.statValue = percent * victim.MoveSpeed(), .isIncrease = false};
    EffectPool::Play(effect, StatEffectData(unit, victim, duration, change));
}

void HeroSkill::ShowFlash(const std::string& effect, Vec3 point) const {
    EffectPool::Play(effect, {unit, nullptr, ConfigConstants::DefaultEffectDuration, point, unit->Direction()});
}

void HeroSkill::JumpEffect(const std::string& effect) const { Afflict(effect, *unit, jumpEffectDuration); }

void HeroSkill::PlayTurned(engine::ParticleSystem& particles, Vec3 localEulerAngles) {
    particles.transform.SetLocalEulerAngles(localEulerAngles);
    particles.Play();
}

engine::Object* HeroSkill::FindPart(std::string_view objectName) const {
    return unit->object.FindDescendant(objectName);
}

void MeleeSkill::SetReference() {
    HeroSkill::SetReference();
    hitData.SetReference(*unit);
}

void MeleeSkill::AwaitStrikes(Strikes howOften) {
    strikes = howOften;
    ListenUntilEnd(usualTimeOut);
}

void MeleeSkill::AwaitStrikesOnTheMove(Strikes howOften, float timeOut) {
    strikes = howOften;
    ListenUntilEnd(timeOut, [this] { unit->StopMoveSkill(); });
}

void MeleeSkill::StepAndStrike(Vec3 position, float speed) {
    // The distance is measured now, when the lambda is made, and not after the wind-up.
    After(windUpTime, [this, distance = AimDistance(position), speed] { unit->DoMoveToCastSkill(distance, speed); });
    AwaitStrikesOnTheMove(Strikes::Once);
}

void MeleeSkill::HandleOnTriggerAnimation(AnimationEventType eventType) {
    if (eventType != hitData.triggerType) return;
    // Dropped before the volume opens, so later events of the same animation find no listener.
    // With Repeatedly, each matching event opens another volume.
    if (strikes == Strikes::Once) StopListening();
    BulletPool::Open(hitData, {this, &MeleeSkill::HandleColliderTrigger});
    OnStrike();
}

void MeleeSkill::HandleColliderTrigger(IBullet&, IUnit* victim) {
    // A volume can outlast its cast, so the state is checked at the contact. Once the caster has
    // left the Skill state, it hits nothing.
    if (IsVictim(victim) && unit->GetStateType() == StateType::Skill) OnHit(*victim);
}

void MeleeSkill::OnHit(IUnit& victim) { DealDamage(victim, unit->attackType); }
