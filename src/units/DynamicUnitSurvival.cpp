/*
 * Handles what wears a unit down and what it carries against that: death and the sinking of the
 * body, the burn outside the safe zone, and equipment. DoDead runs the death once, with Die
 * changing the unit's state before the events go out. UpdateInZone keeps a single burn effect
 * going while the unit is outside and disposes of it on return. Equipment is spawned on the owning
 * client and passed on through the network, and a carried toolkit decides whether the surroundings
 * can give a shield.
 */
#include "battle/BattleEventManager.h"
#include "battle/BattleManager.h"
#include "battle/zone/Zone.h"
#include "combat/aiming/SkillDirection.h"
#include "combat/bullets/Bullets.h"
#include "combat/effects/EffectPool.h"
#include "combat/effects/ValueEffects.h"
#include "combat/equipment/ToolkitEquipment.h"
#include "core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "units/DynamicUnit.h"
#include "units/UnitLayers.h"
#include "units/UnitNetwork.h"

namespace {

constexpr float sinkDelay = 1;
constexpr float sinkDuration = 4;
constexpr float sunkHeight = -1;

}  // namespace

bool DynamicUnit::DoDead(const Hit& hit) {
    // Comes before the isDead test, so a repeated call still hides the bar.
    SetActiveHealthBar(false);
    if (isDead) return false;

    // isDead is set in here, ahead of the events, so a listener that causes another death call
    // gets false instead of a second round of events.
    Die();
    OnDead.Raise(hit);
    BattleEventManager::InvokeOnDead(hit);
    // The body waits 1 second and then sinks for 4, so it is switched off about 5 seconds after
    // death.
    Invoke(&DynamicUnit::MoveDownUnit, sinkDelay);
    // Deaths without an attacker, such as from the zone's burn, credit nobody.
    if (hit.attacker) {
        hit.attacker->OnKill.Raise(hit);
        if (auto* killer = hit.attacker->GetUnitType<DynamicUnit>()) ++killer->killCount;
    }
    if (IsLocalHero()) {
        if (SkillDirection* aim = SkillDirection::Instance()) aim->object.SetActive(false);
    }
    return true;
}

void DynamicUnit::Die() {
    isDead = true;
    CancelAttack();
    RemoveAllEffect();
    RemoveAllStatus();
    SetSolid(false);
    SetAnimation(StateType::Die);
    SetStateType(StateType::Die);
    // Clears the animator's other flags; "Dead" keeps the body down.
    SetAnimation(StateType::Idle);
}

// A body is not touched, found, walked round or outlined.
void DynamicUnit::SetSolid(bool isSolid) {
    // FindNearestEnemy and FindNearestAlly query the unit layer only, so leaving it takes the body
    // out of their results.
    object.layer = isSolid ? UnitLayers::unit : LayerConstants::Default;
    object.Require<engine::Collider>().SetEnabled(isSolid);
    object.Require<engine::NavMeshAgent>().SetEnabled(isSolid);
    SetActiveOutLine(isSolid);
}

void DynamicUnit::MoveDownUnit() {
    // The body of a human player's unit stays where it fell, and OnDeadBodyMoveComplete is not
    // raised for it.
    if (playerType == PlayerType::Player) return;
    engine::TweenMoveY(transform, sunkHeight, sinkDuration).OnComplete([this] {
        object.SetActive(false);
        OnDeadBodyMoveComplete.Raise(*this);
    });
}

void DynamicUnit::RemoveAllEffect() {
    // The list is taken away first because disposing of an effect removes it from effects, which
    // would upset a loop over that same list. The newest goes first.
    for (auto remaining = std::exchange(effects, {}); !remaining.empty(); remaining.pop_back()) {
        if (remaining.back()) remaining.back()->Dispose();
    }
}

void DynamicUnit::RemoveAllStatus() {
    // Calls SetStatus directly, so these flags drop however many holders HoldStatus has counted.
    // OnWater is left alone.
    for (const StatusType status : {StatusType::Stun, StatusType::Silent, StatusType::Knockout})
        SetStatus(status, false);
}

void DynamicUnit::UpdateInZone() {
    const Zone* zone = Zone::Instance();
    if (!zone) return;
    // Burning goes by the current zone, while FindZone looks at the next one. Without a Zone,
    // isInZone keeps its last value.
    isInZone = zone->currentSafeZone.Contains(Position());
    if (!isInZone) {
        DoDamage(zone->BurnPercent());
    } else if (BurnEffect* burn = ZoneBurn()) {
        burn->Dispose();
    }
}

// Null once the pool may have given the effect to someone else.
BurnEffect* DynamicUnit::ZoneBurn() const {
    return burnEffect && burnEffect->Victim() == this ? burnEffect.Get() : nullptr;
}

// One burn lasts for the whole stay outside, so that its ticks keep their pace whatever the frame rate. Its strength
// is set again at each check, since the maximum health and the controller can change.
void DynamicUnit::DoDamage(float burnPercent) {
    if (burnZonePrb.empty()) return Log::Error("[GamePlay] Need add burnZonePrb");
    // Only the owning client deals the damage; the others show the burn with 0, or the unit would
    // be hurt once per client. With 1000 maximum health and a burnPercent of 0.05 the owner deals
    // 50 per second.
    const float damagePerSecond = IsMine() ? MaxHealth() * burnPercent : 0;
    if (BurnEffect* burn = ZoneBurn()) return burn->SetDamagePerSecond(damagePerSecond);

    const BurnEffectData data(nullptr, *this, ConfigConstants::MaxTimeDuration, damagePerSecond);
    // If the pool yields no BurnEffect this becomes null, and the next check outside the zone
    // tries again.
    burnEffect = dynamic_cast<BurnEffect*>(EffectPool::Play(burnZonePrb, data, SourceEffectType::BurnZone));
}

void DynamicUnit::InitEquipmentItems() {
    // Clears the old set first, so calling this again does not double the equipment. unitData must
    // be filled by then on the owning client.
    DisposeEquipmentItems();
    if (!IsMine() || !BattleManager::Instance()) return;
    for (const EquipmentUserData& item : unitData->Items()) {
        if (!item.isUnlocked) continue;
        SyncSpawnEquipmentItem(item.equipmentType, item.Level());
        unitNetwork->SyncSpawnEquipmentItem(item.equipmentType, item.Level());
    }
}

void DynamicUnit::SyncSpawnEquipmentItem(EquipmentType equipment, int level) {
    const std::string itemName = NameConstants::Equipment(equipment);
    // The check goes by object name, so it relies on spawned items bearing the name from
    // NameConstants. A repeat for a carried item is ignored, even with another level.
    const bool isCarried = std::ranges::any_of(
        affectEquipments, [&](const IEquipmentBullet* item) { return item && item->object.name == itemName; });
    const EquipmentItemData* row = EquipmentTable::Get().FindEquipment(equipment);
    if (row && !isCarried) SpawnEquipmentItem(*row, level);
}

void DynamicUnit::SpawnEquipmentItem(const EquipmentItemData& equipmentItemData, int level) {
    EquipmentPool* pool = EquipmentPool::Instance();
    IEquipmentBullet* item = pool ? pool->SpawnAndSetData(equipmentItemData, level, *this) : nullptr;
    if (!item) return Log::Error("[Equipment] Load equipment fail: ", equipmentItemData.equipmentType);
    item->Init();
    affectEquipments.emplace_back(item);
}

void DynamicUnit::DisposeEquipmentItems() {
    // The list is emptied before the first Dispose, so nothing done in there can disturb the loop.
    for (IEquipmentBullet* item : std::exchange(affectEquipments, {})) {
        if (item) item->Dispose();
    }
}

ToolkitEquipment* DynamicUnit::CarriedToolkit() const {
    for (IEquipmentBullet* item : affectEquipments) {
        // Null entries need no test, since dynamic_cast turns a null pointer into null.
        if (auto* toolkit = dynamic_cast<ToolkitEquipment*>(item)) return toolkit;
    }
    return nullptr;
}

bool DynamicUnit::CanAddShieldFromEnvironment() const {
    const ToolkitEquipment* toolkit = CarriedToolkit();
    return toolkit && toolkit->isReady;
}

void DynamicUnit::AddShieldFromEnvironment(const IBullet& bullet) {
    ToolkitEquipment* toolkit = CarriedToolkit();
    // Only a BarrierBullet gives a shield. Readiness is not tested here;
    // CanAddShieldFromEnvironment answers that.
    if (toolkit && dynamic_cast<const BarrierBullet*>(&bullet)) toolkit->AddShield(bullet.transform.Position());
}
