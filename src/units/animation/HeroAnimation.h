#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "units/animation/IAnimation.h"

// The animation of heroes and bots. It ignores a request that repeats the last; of two actions requested before the
// animator has run, the later one plays.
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
    void IEDoCanCombo();

    AnimationType currentState = AnimationType::IDLE;
    engine::NameHash lastAction;  // the trigger fired last
    bool canCombo = true;
    int attackCount = 0;  // the next step
    float lastAttack = 0;
};
