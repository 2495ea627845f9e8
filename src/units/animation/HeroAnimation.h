#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "units/animation/IAnimation.h"

// The animation of heroes and bots. It ignores a request that repeats the last; of two actions requested before the
// animator has run, the later one plays, but an attack takes back only other attacks.
class HeroAnimation final : public IAnimation {
public:
    int maxAttack = 3;                                // how many basic attacks there are
    std::vector<engine::ClipPtr> comboAnimationClip;  // one for each step
    float attackDelayTime = 0.5f;                     // how long a combo waits for its next step
    float lastTimeCanCombo = 0.25f;                   // the share of a step that the next may cut off

    AnimationType GetAnimationType() const override { return currentState; }
    void SetAnimation(AnimationType request) override;
    // By the name of an AnimationType; throws for any other text.
    void PlayAnimationTrigger(std::string_view name);
    void SetCurrentSate(AnimationType state) { currentState = state; }

    // For callbacks that take no arguments.
    void PlayAnimationIdle() { SetAnimation(AnimationType::IDLE); }
    void PlayAnimationRun() { SetAnimation(AnimationType::RUN); }
    void PlayAnimationRunBack() { SetAnimation(AnimationType::RUN_BACK); }
    void PlayAnimationRunLeft() { SetAnimation(AnimationType::RUN_LEFT); }
    void PlayAnimationRunRight() { SetAnimation(AnimationType::RUN_RIGHT); }
    void PlayAnimationRun2() { SetAnimation(AnimationType::RUN_LAYER2); }
    void PlayAnimationAtk1() { SetAnimation(AnimationType::ATK1); }
    void PlayAnimationDead() { SetAnimation(AnimationType::DEAD); }
    void PlayAnimationGetHit() { SetAnimation(AnimationType::GET_HIT); }
    void PlayAnimationKnockDown() { SetAnimation(AnimationType::KNOCK_DOWN); }
    void PlayAnimationStun() { SetAnimation(AnimationType::STUN); }
    void PlayAnimationSkill1() { SetAnimation(AnimationType::SKILL1); }
    void PlayAnimationSkill2() { SetAnimation(AnimationType::SKILL2); }
    void PlayAnimationSkill3() { SetAnimation(AnimationType::SKILL3); }
    void PlayAnimationSkill4() { SetAnimation(AnimationType::SKILL4); }
    void PlayAnimationSkill5() { SetAnimation(AnimationType::SKILL5); }
    void PlayAnimationSkill6() { SetAnimation(AnimationType::SKILL6); }
    void PlayAnimationSkill7() { SetAnimation(AnimationType::SKILL7); }
    void PlayAnimationSkill8() { SetAnimation(AnimationType::SKILL8); }
    void PlayAnimationSkill9() { SetAnimation(AnimationType::SKILL9); }

private:
    void OnEnable() override;
    void Drive(AnimationType request);
    void Fire(engine::NameHash trigger);
    void Withdraw(engine::NameHash trigger);
    void SetIdleState();
    void SetRunState(int runType);
    void SetSkillState();
    void PlayAttack(int step);
    void SetRandomAttack();
    void SetAnimationAttack();
    void CountComboStep(int step, int count, float now);
    void IEDoCanCombo();

    AnimationType currentState = AnimationType::IDLE;
    engine::NameHash lastAction;  // the trigger fired last
    bool canCombo = true;
    int attackCount = 0;   // the next step
    float lastAttack = 0;  // a step requested within attackDelayTime of it continues the combo
};
