/*
 * Ties a unit's stats, status flags and effects to its health bar and events. SetReference must
 * run first, then SetData, then Init, as each uses what the one before has set up. After that,
 * changes go through SetStat, SetStatus and the effect calls, which store the change and tell the
 * listeners.
 */
#include "units/IUnit.h"

#include "combat/effects/IEffect.h"
#include "core/Log.h"
#include "engine/physics/Collider.h"
#include "units/UIHealthBar.h"

namespace {

bool IsOnBar(StatType type) { return type == StatType::Health || type == StatType::Shield; }

}  // namespace

void IUnit::SetReference() {
    // A reference that is already set is kept; only missing ones are looked up among the children.
    if (!unitStats) unitStats = object.GetInChildren<UnitStats>();
    if (!unitState) unitState = object.GetInChildren<UnitState>();
    if (!uiHealthBar) uiHealthBar = object.GetInChildren<UIHealthBar>();
}

void IUnit::SetData(const CalculateUnitData& data) {
    unitData = data;
    unitStats->statsData = unitData->GetStats();
}

void IUnit::Init() {
    unitStats->Init();
    unitState->Init();
    // The same shield value serves as start and end, so the bar shows no change.
    UpdateBars(Shield());
    OnInit.Raise(*this);
}

void IUnit::OnDisable() {
    // OnStatusChange and OnStatChange are not in these lists and keep their listeners; the others
    // must be subscribed to again after a disable.
    const auto clear = [](auto&... events) { (events.Clear(), ...); };
    clear(OnDealDamage, OnTakeDamage, OnDead, OnKill, OnCalculateDealDamage, OnCalculateTakeDamage);
    clear(OnEffectCheck, OnEffectAdded, OnEffectRemove, OnInit, OnContactEnter, OnContactExit);
}

void IUnit::OnTriggerEnter(engine::Collider& other) { OnContactEnter.Raise(*this, other.object); }

void IUnit::OnTriggerExit(engine::Collider& other) { OnContactExit.Raise(*this, other.object); }

void IUnit::SetStat(StatType type, float value) {
    const float oldValue = GetStat(type);
    // Read before the write, since the bar needs both ends of the change: a shield going from 30
    // to 50 is reported as 30, 50.
    const float oldShield = Shield();
    unitStats->Set(type, value);
    if (IsOnBar(type)) UpdateBars(oldShield);
    OnStatChange.Raise(*this, type, oldValue, value);
}

void IUnit::SetBaseStat(StatType type, float value) {
    unitStats->SetBase(type, value);
    // Refreshes the bars but raises no OnStatChange.
    if (IsOnBar(type)) UpdateBars(Shield());
}

void IUnit::Heal(float amount) {
    // Healing 20 at 90 of 100 stops at 100. A negative amount stops at 0 and does not start the
    // death here.
    if (!isDead) SetHealth(std::clamp(Health() + amount, 0.0f, MaxHealth()));
}

float IUnit::AIMutation() const { return unitData ? unitData->mutation : 0; }

std::string IUnit::GetSpriteAttack() const { return unitData ? unitData->SpriteAttack() : std::string(); }

void IUnit::SetStatus(StatusType type, bool value) {
    // Raised even when the flag does not change, and a listener that asks IsStatus still gets the
    // old value.
    OnStatusChange.Raise(*this, type, value);
    unitState->Set(type, value);
}

void IUnit::HoldStatus(StatusType type) {
    unitState->AddHolder(type);
    SetStatus(type, true);
}

void IUnit::ReleaseStatus(StatusType type) {
    // With two holders, the first release leaves the flag set and the second clears it.
    if (!unitState->RemoveHolder(type)) SetStatus(type, false);
}

void IUnit::SetActiveHealthBar(bool isActive) {
    // Hiding is still allowed for a dead unit, which DoDead needs.
    if (isActive == uiHealthBar->object.IsActive() || (isActive && isDead)) return;
    uiHealthBar->SetActive(isActive);
    // It has missed whatever happened while it was hidden.
    UpdateBars(Shield());
}

void IUnit::UpdateHealthProgress(float target, float max, bool isCrit) {
    if (uiHealthBar->object.IsActiveInHierarchy()) uiHealthBar->UpdateHealthProgress(target, max, isCrit);
}

void IUnit::UpdateShieldProgress(float current, float target) {
    if (uiHealthBar->object.IsActiveInHierarchy()) uiHealthBar->UpdateShieldProgress(current, target);
}

void IUnit::UpdateBars(float oldShield) {
    UpdateHealthProgress(Health(), MaxHealth(), isTakeDamageCrit);
    UpdateShieldProgress(oldShield, Shield());
}

void IUnit::InvokeOnEffectCheck(DynamicEffect& effect) { OnEffectCheck.Raise(*this, effect); }

void IUnit::InvokeOnEffectAdded(DynamicEffect& effect) {
    // Listed before the event, so listeners already find it in effects; removal likewise comes
    // before its event.
    effects.emplace_back(effect);
    OnEffectAdded.Raise(*this, effect);
}

void IUnit::InvokeOnEffectRemove(DynamicEffect& effect) {
    // Finds nothing during RemoveAllEffect, which has already emptied the list, but the event
    // still goes out.
    std::erase(effects, engine::Ref<DynamicEffect>(effect));
    OnEffectRemove.Raise(*this, effect);
}

void IUnit::ShowStat() const {
    engine::LogInfo("Base HP: " + Log::Text(BaseHealth()));
    engine::LogInfo("Max HP: " + Log::Text(MaxHealth()));
    engine::LogInfo("Current HP: " + Log::Text(Health()));
}
