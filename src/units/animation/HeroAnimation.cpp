/*
 * Turns AnimationType requests into the animator's bools, integers and triggers. SetAnimation is
 * the way in: it skips a repeat, records the request and passes it to PlayAttack, Fire or Drive.
 * Combo and random attacks pass through Drive and come back to SetAnimation as a concrete attack.
 * Between combo steps canCombo blocks new ones until the delayed IEDoCanCombo lifts it, while
 * attackCount and lastAttack decide which step comes next.
 */
#include "units/animation/HeroAnimation.h"

#include <stdexcept>

#include "core/InvokeUtility.h"
#include "core/MathUtility.h"
#include "engine/runtime/Clock.h"
#include "units/animation/AnimationConstants.h"

using namespace AnimationConstants;
using enum AnimationType;

namespace {

constexpr int upperBodyLayer = 1;
constexpr int randomAttackCount = 3;
// The first three attacks each take back the triggers of the other two; the fourth takes back all three.
constexpr int exclusiveAttackCount = 3;
constexpr int lastComboStep = 3;

// Relies on consecutive enumerators: from SKILL1 to SKILL3 is 2, the index of Skill3 in
// skillTriggers.
int StepsFrom(AnimationType first, AnimationType request) {
    return static_cast<int>(request) - static_cast<int>(first);
}

AnimationType AttackAt(int step) { return static_cast<AnimationType>(static_cast<int>(ATK1) + step); }

}  // namespace

void HeroAnimation::OnEnable() {
    SetBool(Dead, false);
    currentState = IDLE;
    // Reset here too, so that a step whose delayed call never came does not block combos for good.
    canCombo = true;
}

void HeroAnimation::PlayAnimationTrigger(std::string_view name) {
    const auto request = engine::ParseEnum<AnimationType>(name);
    if (!request) throw std::invalid_argument("No such animation: " + std::string(name));
    SetAnimation(*request);
}

void HeroAnimation::SetAnimation(AnimationType request) {
    if (request == currentState) return;
    // Recorded before anything is driven, because a combo or random attack calls SetAnimation
    // again and its concrete attack must be the state that remains.
    currentState = request;
    // Only RUN_LAYER2 and ATK1 use the upper body layer. Any other request turns it off.
    SetLayerWeight(upperBodyLayer, request == RUN_LAYER2 || request == ATK1 ? 1 : 0);

    if (request >= ATK1 && request <= ATK4) {
        PlayAttack(StepsFrom(ATK1, request));
    } else if (request >= SKILL1 && request <= SKILL9) {
        // A follow-up that an earlier cast left unused would cut this one's dash short.
        ResetTrigger(Skill2b);
        Fire(skillTriggers[StepsFrom(SKILL1, request)]);
        SetSkillState();
    } else {
        Drive(request);
    }
}

void HeroAnimation::Drive(AnimationType request) {
    switch (request) {
        case IDLE: return SetIdleState();
        case RUN: return SetRunState(runForward);
        case RUN_BACK: return SetRunState(runBack);
        case RUN_LEFT: return SetRunState(runLeft);
        case RUN_RIGHT: return SetRunState(runRight);
        case RUN_LAYER2: return SetBool(Run2, true);
        case HOLD_RUN: return SetBool(HoldRun, true);
        case HOLD_RUN_FALSE: return SetBool(HoldRun, false);
        case COMBO_ATTACK: return SetAnimationAttack();
        case RANDOM_ATTACK: return SetRandomAttack();
        case MENU_IDLE: return Fire(MenuIdle);
        case WAITING_IDLE: return Fire(WaitingIdle);
        case BINDING: return Fire(BindTrigger);
        case DEAD: SetBool(Dead, true); return Fire(DeadTrigger);
        case STUN:
            SetBool(Stun, true);
            SetBool(Run, false);
            SetBool(Run2, false);
            return Fire(StunTrigger);
        case KNOCK_DOWN:
            SetBool(KnockDown, true);
            SetBool(Run, false);
            return Fire(KnockDownTrigger);
        case GET_HIT:
            SetBool(GetHit, true);
            SetBool(Run, false);
            // Set directly and not through Fire, so a hit neither withdraws a waiting action nor
            // is itself withdrawn by the next one.
            return SetTrigger(GetHitTrigger);
        case VICTORY:
            SetBool(Run, false);
            SetBool(HoldRun, false);
            return Fire(Victory);
        // A request without a case still changes currentState and the layer weight.
        default: return;
    }
}

void HeroAnimation::Fire(engine::NameHash trigger) {
    // Records the new trigger and withdraws the one before. This must precede SetTrigger, or
    // firing the same trigger twice would take back the new one.
    Withdraw(std::exchange(lastAction, trigger));
    SetTrigger(trigger);
}

// Only one that is still waiting: taking back a trigger that has played would be passed on to the copies.
void HeroAnimation::Withdraw(engine::NameHash trigger) {
    if (GetBool(trigger)) ResetTrigger(trigger);
}

void HeroAnimation::SetIdleState() {
    SetBool(KnockDown, false);
    SetBool(Stun, false);
    SetBool(Run, false);
    SetBool(Idle, true);
    SetBool(GetHit, false);
}

void HeroAnimation::SetRunState(int runType) {
    SetBool(Run, true);
    SetBool(Stun, false);
    SetBool(KnockDown, false);
    SetBool(Idle, false);
    SetInteger(RunType, runType);
}

void HeroAnimation::SetSkillState() {
    SetBool(KnockDown, false);
    SetBool(Stun, false);
    SetBool(Run, false);
    SetInteger(RunType, runForward);
}

void HeroAnimation::PlayAttack(int step) {
    for (int other = 0; other < exclusiveAttackCount; ++other) {
        if (other != step) ResetTrigger(attackTriggers[other]);
    }
    // Recorded so that the next Fire can withdraw this attack. The trigger recorded before is not
    // withdrawn here.
    lastAction = attackTriggers[step];
    SetTrigger(lastAction);
    SetBool(Run, false);
    if (step == 0) SetSkillState();
}

void HeroAnimation::SetRandomAttack() {
    const int step = MathUtility::Random(0, maxAttack);
    // A draw of 3 or more starts no attack.
    if (step < randomAttackCount) SetAnimation(AttackAt(step));
}

void HeroAnimation::SetAnimationAttack() {
    if (!canCombo) return;
    canCombo = false;
    const float now = engine::GameTime();
    const int count = attackCount;
    // A clip of 1 second with a share of 0.25 reopens the combo after 0.75 seconds. The lookup
    // throws if the step has no clip.
    const float delay = comboAnimationClip.at(count)->length * (1 - lastTimeCanCombo);
    // Too long a pause restarts at step 0. Otherwise the counter names the step.
    const int step = now - lastAttack >= attackDelayTime ? 0 : count;

    SetInteger(ComboInt, step);
    // currentState is COMBO_ATTACK by now, so the attack is not taken for a repeat.
    SetAnimation(AttackAt(step));
    if (step == lastComboStep) engine::LogInfo("attackCount");
    InvokeUtility::Invoke(this, &HeroAnimation::IEDoCanCombo, delay);
    CountComboStep(step, count, now);
}

// Once the counter stood at the last step, the next request starts with the first, even if a pause has just restarted
// the combo.
void HeroAnimation::CountComboStep(int step, int count, float now) {
    // With maxAttack at 3 and no pauses the counter goes 0, 1, 2 and back to 0, the last by way of
    // the second branch.
    if (step == lastComboStep) {
        attackCount = 0;
        if (maxAttack > 0) lastAttack = now;
    } else if (maxAttack == count + 1) {
        attackCount = 0;
    } else if (step + 1 >= maxAttack) {
        // Reached when maxAttack is below the counter's next value, for example 2 with a count of
        // 2.
        attackCount = 0;
        SetInteger(ComboInt, 0);
    } else {
        attackCount = step + 1;
        lastAttack = now;
    }
}

void HeroAnimation::IEDoCanCombo() {
    canCombo = true;
    // The pause is measured from here, not from the attack itself: a step at 10 seconds that
    // reopens at 10.75 is continued by a request before 11.25.
    lastAttack = engine::GameTime();
    // Anything requested since the step must not be forgotten.
    if (currentState >= COMBO_ATTACK && currentState <= ATK4) currentState = IDLE;
}
