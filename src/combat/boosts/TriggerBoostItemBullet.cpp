/*
 * Times how long a unit stands on an item, then claims the item for it. OnTriggerStay launches a
 * ring for the unit, the ring counts down frame by frame, and its event leads back to the item,
 * which has the manager send the claim. Stepping off ends the ring early.
 */
#include "combat/boosts/TriggerBoostItemBullet.h"

#include "combat/boosts/BoostItemPool.h"
#include "combat/boosts/EnvironmentSkillManager.h"
#include "engine/gui/Image.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"

namespace {

constexpr float ringHeight = 0.2f;

}  // namespace

bool TriggerBoostItemBullet::CanBePickedBy(const DynamicUnit& unit) const {
    return !unit.isDead && unit.GetCanAddBoostSkill(boostItemType) &&
           (!triggerEnvironment || unit.CanAddShieldFromEnvironment());
}

// Works on staying and not on entering, so a unit that gains room while standing here still gets
// its ring.
void TriggerBoostItemBullet::OnTriggerStay(engine::Collider& other) {
    auto* unit = other.object.Get<DynamicUnit>();
    if (!IsLive() || !unit || coolDownDic.contains(unit) || !CanBePickedBy(*unit)) return;
    coolDownDic[unit] = SpawnCoolDownBullet(*unit);
}

void TriggerBoostItemBullet::OnTriggerExit(engine::Collider& other) {
    const auto entry = coolDownDic.extract(other.object.Get<DynamicUnit>());
    if (entry && entry.mapped()) entry.mapped()->Dispose();
}

CoolDownItemBullet* TriggerBoostItemBullet::SpawnCoolDownBullet(DynamicUnit& unit) {
    // The item's own height is left out, as it changes during the jump of a drop.
    const engine::Vec3 place{Position().x, ringHeight, Position().z};
    auto* ring =
        BoostItemPool::Launch<CoolDownItemBullet>(coolDownItemBullet, {.startPosition = place, .endPosition = place});
    if (!ring) return nullptr;
    // A faster looter waits less: 3 seconds at a speed of 1.5 become 2.
    ring->Init(unit, coolDownTime / unit.coolDownItemSpeed);
    ring->OnCoolDownOnFinish.Add(this, &TriggerBoostItemBullet::OnCoolDownFinishHandle);
    return ring;
}

void TriggerBoostItemBullet::OnCoolDownFinishHandle(DynamicUnit* unit, CoolDownItemBullet& ring) {
    if (!unit || unit->isDead) return ClearCooldownBullet(ring);
    // Room is checked again because it may have run out during the countdown. Only the unit's
    // owner claims, although the ring runs on every client.
    if (!unit->GetCanAddBoostSkill(boostItemType) || !unit->IsMine()) return;
    if (auto* manager = EnvironmentSkillManager::Instance()) manager->SendTriggerBoostItemEvent(unit->ViewID(), *this);
    ClearCooldownBullet(ring);
}

// The entries stay, so units whose rings end here must step off before they can try again.
void TriggerBoostItemBullet::ClearCooldownBullet(const CoolDownItemBullet& ring) {
    for (const auto& [unit, other] : coolDownDic) {
        if (other && other.Get() != &ring) other->Dispose();
    }
}

void CoolDownItemBullet::Init(DynamicUnit& picker, float seconds) {
    unit = picker;
    timeToLoot = seconds;
    currentTime = seconds;
    timeImage->object.Parent()->SetActive(picker.playerType == PlayerType::Player);
}

void CoolDownItemBullet::OnFrame() {
    currentTime -= engine::DeltaTime();
    if (currentTime > 0) {
        timeImage->fillAmount = currentTime / timeToLoot;
        return;
    }
    // Raised before Dispose, because OnDisable clears the receivers.
    OnCoolDownOnFinish.Raise(unit, *this);
    Dispose();
}
