#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/CalculateUnitData.h"
#include "engine/runtime/Object.h"
#include "units/Hit.h"
#include "units/UnitStats.h"

class DynamicEffect;
class UIHealthBar;

// Base of every unit in a match: its stats, its status flags, the damage formula, and the events through which skills,
// talents, items, bots and the HUD follow it. Effect templates are held by their names in the effect pool.
class IUnit : public engine::Component {
public:
    engine::Ref<UnitStats> unitStats;
    engine::Ref<UnitState> unitState;
    engine::Ref<UIHealthBar> uiHealthBar;
    float distanceMeleeAttack = 1;  // a melee attack reaches as far as the attacker's plus the target's
    UnitType unitType = UnitType::None;
    UnitClass unitClass = UnitClass::None;
    PlayerType playerType = PlayerType::Player;
    std::string healingEffect;
    std::string attackEffect;  // shown on the victims of its basic attack

    // These twelve lose their listeners when the unit is disabled.
    engine::Event<const Hit&> OnDealDamage;  // with the damage after hooks and critical hit, before armour
    engine::Event<const Hit&> OnTakeDamage;  // with the damage as it came in
    engine::Event<const Hit&> OnDead;
    engine::Event<const Hit&> OnKill;
    engine::Event<float&, const Hit&> OnCalculateDealDamage;  // listeners rewrite the running value
    engine::Event<float&, const Hit&> OnCalculateTakeDamage;
    engine::Event<IUnit&, DynamicEffect&> OnEffectCheck;
    engine::Event<IUnit&, DynamicEffect&> OnEffectAdded;
    engine::Event<IUnit&, DynamicEffect&> OnEffectRemove;
    engine::Event<IUnit&> OnInit;
    engine::Event<IUnit&, engine::Object&> OnContactEnter;
    engine::Event<IUnit&, engine::Object&> OnContactExit;

    engine::Event<IUnit&, StatusType, bool> OnStatusChange;      // before the flag is stored
    engine::Event<IUnit&, StatType, float, float> OnStatChange;  // old value, new value

    std::optional<CalculateUnitData> unitData;        // empty while the unit is disabled
    std::vector<engine::Ref<DynamicEffect>> effects;  // oldest first; disposing one takes it off the list
    float skillRangeOffsetPercent = 0;                // 0.2 makes its skills reach 20 % farther
    bool isHideBloodEffect = false;
    bool isDead = false;
    bool isHidden = false;  // faded out wholly on this client, so that nothing may give it away
    std::string playeName;
    std::string victimHurtEffect;  // shown on its victims; each attack and cast sets it

    virtual void SetReference();
    virtual void SetData(const CalculateUnitData& data);
    // Starts the unit afresh from its data.
    virtual void Init();

    // Whether it may be picked as a target.
    virtual bool IsValidAttack() const = 0;
    virtual engine::Vec3 Position() const = 0;
    virtual engine::Vec3 Direction() const = 0;
    virtual engine::Vec3 HeadPosition() const = 0;
    virtual engine::Vec3 MiddlePosition() const = 0;
    virtual StateType GetStateType() const = 0;
    virtual void SetStateType(StateType state) = 0;

    // How every hit source hurts this unit, on one client only: rolls the critical hit and has every client apply it.
    virtual void SyncTakeDamage(float damage, AttackType attackType, IUnit* attacker) = 0;
    // The damage formula, for a hit on this unit.
    virtual void TakeDamage(const Hit& hit, bool isCrit);
    void ShowBloodEffect(IUnit* attacker, IUnit* victim) const;

    float GetStat(StatType type) const { return unitStats->Get(type); }
    float GetBaseStat(StatType type) const { return unitStats->GetBase(type); }
    // Does not clamp, and raises OnStatChange also for an unchanged value.
    virtual void SetStat(StatType type, float value);
    virtual void SetBaseStat(StatType type, float value);

    float Health() const { return GetStat(StatType::Health); }
    float Armor() const { return GetStat(StatType::Armor); }
    float Damage() const { return GetStat(StatType::Damage); }
    float AttackSpeed() const { return GetStat(StatType::AttackSpeed); }
    float MoveSpeed() const { return GetStat(StatType::MoveSpeed); }
    float CritDamage() const { return GetStat(StatType::CritDamage); }
    float CritRate() const { return GetStat(StatType::CritRate); }
    float LifeStealRate() const { return GetStat(StatType::LifeStealRate); }
    float HealthRegenRate() const { return GetStat(StatType::HealthRegenRate); }
    float AIRange() const { return GetStat(StatType::AIRange); }
    float DetectRange() const { return GetStat(StatType::DetectRange); }
    float Shield() const { return GetStat(StatType::Shield); }

    float BaseHealth() const { return GetBaseStat(StatType::Health); }
    float BaseArmor() const { return GetBaseStat(StatType::Armor); }
    float BaseDamage() const { return GetBaseStat(StatType::Damage); }
    float BaseAttackSpeed() const { return GetBaseStat(StatType::AttackSpeed); }
    float BaseMoveSpeed() const { return GetBaseStat(StatType::MoveSpeed); }
    float BaseCritDamage() const { return GetBaseStat(StatType::CritDamage); }
    float BaseCritRate() const { return GetBaseStat(StatType::CritRate); }
    float BaseLifeStealRate() const { return GetBaseStat(StatType::LifeStealRate); }
    float BaseHealthRegenRate() const { return GetBaseStat(StatType::HealthRegenRate); }
    float BaseAIRange() const { return GetBaseStat(StatType::AIRange); }
    float BaseDetectRange() const { return GetBaseStat(StatType::DetectRange); }

    void SetHealth(float value) { SetStat(StatType::Health, value); }
    void SetArmor(float value) { SetStat(StatType::Armor, value); }
    void SetDamage(float value) { SetStat(StatType::Damage, value); }
    void SetAttackSpeed(float value) { SetStat(StatType::AttackSpeed, value); }
    void SetMoveSpeed(float value) { SetStat(StatType::MoveSpeed, value); }
    void SetCritDamage(float value) { SetStat(StatType::CritDamage, value); }
    void SetCritRate(float value) { SetStat(StatType::CritRate, value); }
    void SetLifeStealRate(float value) { SetStat(StatType::LifeStealRate, value); }
    void SetHealthRegenRate(float value) { SetStat(StatType::HealthRegenRate, value); }
    void SetAIRange(float value) { SetStat(StatType::AIRange, value); }
    void SetDetectRange(float value) { SetStat(StatType::DetectRange, value); }
    void SetShield(float value) { SetStat(StatType::Shield, value); }

    float MaxHealth() const { return unitStats->maxHealth; }
    // Raises no event and leaves the bar as it is, until the health next changes.
    void SetMaxHealth(float value) { unitStats->maxHealth = value; }
    // Adds to the health, held between 0 and the maximum.
    void Heal(float amount);
    float HealthPercent() const { return Health() / MaxHealth(); }
    bool CanHealing() const { return Health() < MaxHealth() && !isDead; }
    // Seconds between basic attacks.
    float AttackSpeedTime() const { return 1 / AttackSpeed(); }
    float AIMutation() const;
    std::string GetSpriteAttack() const;

    bool IsStatus(StatusType type) const { return unitState->Get(type); }
    void SetStatus(StatusType type, bool value);
    // For causes that overlap, such as two stuns, or water and a ward: the flag stays set until each has let go.
    void HoldStatus(StatusType type);
    void ReleaseStatus(StatusType type);

    template <class T>
    T* GetUnitType() {
        return dynamic_cast<T*>(this);
    }

    // A dead unit's bar cannot be shown.
    void SetActiveHealthBar(bool isActive);
    // Each reaches the bar only while it is shown.
    void UpdateHealthProgress(float target, float max, bool isCrit);
    void UpdateShieldProgress(float current, float target);

    void InvokeOnEffectCheck(DynamicEffect& effect);
    void InvokeOnEffectAdded(DynamicEffect& effect);
    void InvokeOnEffectRemove(DynamicEffect& effect);

    void ShowStat() const;

protected:
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void UpdateBars(float oldShield);

private:
    float AbsorbWithShield(float amount);
    void ShowHitEffect(const Hit& hit, float amount);

    bool isTakeDamageCrit = false;  // colours the bar's drop while a critical hit is applied
};
