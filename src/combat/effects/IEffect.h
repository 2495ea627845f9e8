#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/effects/EffectData.h"
#include "engine/runtime/Object.h"

namespace engine {
struct AudioClip;
class ParticleSystem;
}  // namespace engine

// clang-format off
enum class EffectType {
    None, Stun, Silent, Knockout, Bleed, Burn, Health, Armor, Damage, AttackSpeed, MoveSpeed, CritDamage, CritRate,
    LifeStealRate, HealthRegenRate, DetectMeleeRange, DetectRange, Jump, Binding, Shield = Binding, Blind, PassiveSkill,
    Healing, Pickup, Talent, AntiEffect,
};
// clang-format on

enum class SourceEffectType { None, BoostSkill, BurnZone };

// A pooled object that shows on a unit, or at a point, for a time. EffectPool::Play starts one. Whoever keeps one must
// check that it is still theirs, as it is reused once it has ended.
class IEffect : public engine::Component {
public:
    EffectType effectType = EffectType::None;
    EffectPositionType effectPositionType = EffectPositionType::Bot;  // where on the victim it sits
    engine::Ref<engine::ParticleSystem> effectParticle;
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;  // one of them plays as it starts
    float delayPushToPool = 1;
    SourceEffectType sourceEffectType = SourceEffectType::None;  // until it ends

    bool IsLive() const { return canUpdate; }
    IUnit* Victim() const { return effectData ? effectData->victim.Get() : nullptr; }
    IUnit* Attacker() const { return effectData ? effectData->attacker.Get() : nullptr; }
    float Duration() const { return effectData ? effectData->duration : 0; }
    float DurationRemain() const;
    virtual bool IsBuff() const { return true; }

    virtual void SetData(const EffectData& data) { effectData = data; }
    virtual void Init();
    // Ends it early. Harmless on one that has ended.
    void Dispose();
    void UpdatePosition();
    void UpdatePosition(engine::Vec3 point) { transform.SetPosition(point); }

protected:
    virtual void Apply();
    // Undoes Apply; not called for an effect that never applied. The victim may have been destroyed.
    virtual void Revoke() {}

private:
    void PushToPool();

    std::optional<EffectData> effectData;
    float timeEnd = 0;
    bool canUpdate = false;
    bool isEnding = false;  // inside Dispose, which what Revoke sets off may call again
};

// A flash that changes nothing and stays where it began.
class BaseEffect final : public IEffect {};

// An effect that follows its victim and is on its list. Unless its template stacks, it replaces the earlier one of that
// template, or is refused while that has more time left than this would last. The dead refuse all; units in water or
// under a ward refuse all but buffs.
class DynamicEffect : public IEffect {
public:
    bool isStack = false;
    bool canApply = true;  // listeners of the victim's OnEffectCheck may clear it

    void Init() override;

protected:
    virtual bool CheckCanApply() const;
    void Revoke() override;

private:
    void OnLateFrame() override;
    bool IsRivalOf(const DynamicEffect& other) const;
    void HandleOnEffectCheck(IUnit& unit, DynamicEffect& newcomer) const;
    void HandleOnEffectAdded(IUnit& unit, DynamicEffect& newcomer);

    bool isVeiled = false;  // while its victim is hidden
};
