#pragma once

#include <memory>

#include "combat/skills/ISkill.h"
#include "combat/skills/SkillAimData.h"

namespace engine {
struct AudioClip;
}

// A skill that is cast at a point, with a range and a cooldown. A cast runs on every client.
class ISkillActive : public ISkill {
public:
    AnimationType type = AnimationType::SKILL1;
    bool canDoHit1 = true;  // whether its hits make victims flinch
    SkillAimData skillAimData;
    std::shared_ptr<engine::AudioClip> triggerSound;
    std::string triggerEffect;               // shown on its victims
    std::vector<TriggerEffectData> effects;  // played on the caster at each cast

    float cooldown = 0;  // seconds, of the latest cast
    float rangeAutoDetect = 0;
    float skillRange = 0;  // before the unit's range offset
    float skillMinRange = 0;
    int indexUI = -1;                  // the button that cast it
    bool canSetReadyToAttack = false;  // a cast delays the next basic attack; set by the bot brain

    void SetReference() override;
    void SetData(const SkillItemData& skillData, int newLevel) override;
    void Init() override {}

    float Range() const { return skillRange + SkillRangeOffset(); }
    float MinRange() const { return skillMinRange + SkillRangeOffset(); }
    void SetRange(float range) { skillRange = range - SkillRangeOffset(); }
    void SetMinRange(float range) { skillMinRange = range - SkillRangeOffset(); }
    float SkillRangeOffset() const;
    float TimeCooldownRemain() const;
    // Replaces a cooldown that is running.
    void StartCooldown(float seconds);
    // None for a hero's skill.
    virtual BoostItemType GetBoostItemType() const { return BoostItemType::None; }
    bool IsHealthPotion() const { return GetBoostItemType() == BoostItemType::RestoreHealth; }

    // Overrides call this first: it starts the cooldown, the effects, and the wait that ends the cast.
    virtual void PlaySkill(engine::Vec3 position);
    // Undoes what a cast has started. Called on all of a unit's skills, so it must be harmless on an idle one.
    virtual void CancelSkill() = 0;
    // The tag of its animator states: "Skill" and its id.
    virtual std::string SkillAnimationTag() const;
    // The replay of UnitNetwork::SyncSpawnAttackObject.
    virtual void SpawnAttackObject(engine::Vec3 /*dir*/) {}

protected:
    // Calls back once the animator has entered and left the skill's tag, or after timeOut seconds in all.
    void InvokeWaitEndSkill(engine::Action onComplete, float timeOut);
    void PlayTriggerSound() const;
    // The part of a cast that boost items share.
    void BeginCast();

private:
    void IECooldown() { isReady = true; }
    void EndSkill();

    float tableCooldown = 0;
    float timeCooldownFinish = 0;
    float timeReadyToAttackAvaiable = 0;
};

// What a boost item becomes when it is picked up. All units of a client share one object of each kind, whose `unit` is
// whoever used it last.
class ISkillBoost : public ISkillActive {
public:
    float coolDownTime = 0;  // seconds that picking the item up takes

    explicit ISkillBoost(BoostItemType boostItemType) : boostItemType(boostItemType) {}

    BoostItemType GetBoostItemType() const final { return boostItemType; }
    void SetData(const SkillItemData& skillData, int newLevel) override;
    void PlaySkill(engine::Vec3 position) override;
    void CancelSkill() override {}
    // The replay of UnitNetwork::SyncBoostSkill.
    virtual void SyncBoostSkill(engine::Vec3 /*dir*/, DynamicUnit& /*user*/) {}

private:
    BoostItemType boostItemType;
};
