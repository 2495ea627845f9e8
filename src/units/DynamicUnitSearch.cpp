/*
 * Lets a unit look around itself for enemies, allies, pickups, cover, water, patrol points and the
 * next safe zone, and decide when to take, keep or drop an attack target. The searches for allies,
 * pickups, cover and water share one path: a query around the unit on one layer, then the first
 * result that passes a filter. CheckDetectTarget fills an empty or invalid target through
 * FindNearestEnemy, and CheckCancelTarget lets go of it once it can no longer be attacked or seen.
 * A search that finds nothing suitable gives null, or an empty list for patrol points.
 */
#include "battle/map/MapController.h"
#include "battle/map/ObjectFade.h"
#include "battle/map/WaterController.h"
#include "battle/zone/Zone.h"
#include "combat/boosts/TriggerBoostItemBullet.h"
#include "combat/growth/ExpBullet.h"
#include "core/GamePlayUtility.h"
#include "core/MathUtility.h"
#include "data/DataUtility.h"
#include "units/DynamicUnit.h"
#include "units/UnitLayers.h"
#include "units/UnitManager.h"

namespace {

constexpr float humanPreference = 1.0f / 3;  // times the AI level

template <class T>
std::vector<T*> FindAround(const IUnit& unit, float range, int layer) {
    return UnitManager::FindUnitsQuick<T>(unit.Position(), range, {}, engine::LayerBit(layer));
}

template <class T, class Accept>
T* FindNearest(const IUnit& unit, float range, int layer, Accept accept) {
    const std::vector<T*> found = FindAround<T>(unit, range, layer);
    // No distance is measured here: the first accepted entry wins, so the answer is the nearest
    // only as long as FindUnitsQuick lists units from near to far.
    const auto match = std::ranges::find_if(found, [&](const T* each) { return accept(*each); });
    return match != found.end() ? *match : nullptr;
}

ObjectFade* FindCover(const IUnit& unit, float range, FadeOjectType type) {
    return FindNearest<ObjectFade>(unit, range, UnitLayers::area,
                                   [type](const ObjectFade& cover) { return cover.fadeObjectType == type; });
}

}  // namespace

bool DynamicUnit::CanListenAttack() const { return readyToAttack && !TargetIsValid() && !IsHelpless(); }

// A unit in grass is seen only from the same grass.
bool DynamicUnit::CanSee(const DynamicUnit& other) const {
    return !other.currentGrass || other.currentGrass == currentGrass;
}

void DynamicUnit::CheckDetectTarget(float range) {
    // A target that is still valid is kept, so the unit does not swap enemies at each check. With
    // no enemy in range the target becomes null.
    if (CanListenAttack()) target = FindNearestEnemy(range);
}

void DynamicUnit::CheckCancelTarget() {
    if (!target) return;
    const auto* other = target->GetUnitType<DynamicUnit>();
    // Grass matters only for a DynamicUnit; for another kind of target IsValidAttack alone
    // decides.
    if (target->IsValidAttack() && (!other || CanSee(*other))) return;
    CancelAttack();
    RemoveTarget();
}

void DynamicUnit::HandleAutoDetectOnExit(const IUnit& unit) {
    if (target.Get() == &unit) CancelAttack();
}

bool DynamicUnit::IsValidDistanceAttack(const IUnit& other, AttackType type) const {
    // Two units with the default melee distance of 1 reach each other at 1 + 1 = 2. Other attack
    // types use the detect range and take nothing from the target.
    const float reach = type == AttackType::Melee ? distanceMeleeAttack + other.distanceMeleeAttack : DetectRange();
    return GamePlayUtility::IsValidDistanceAttack(*this, other, reach);
}

bool DynamicUnit::IsValidDetectAttack(const IUnit& other) const {
    return GamePlayUtility::IsValidDistanceAttack(*this, other, DetectRange());
}

bool DynamicUnit::IsValidAngleAttack(const IUnit& other) const {
    return MathUtility::EqualAngleDirection(Direction(), other.Position() - Position(),
                                            ConfigConstants::LookStoppingAngle);
}

engine::Vec3 DynamicUnit::GetPositionCanAttack() const {
    return GamePlayUtility::GetPositionCanAttack(*this, target, baseAttackType);
}

DynamicUnit* DynamicUnit::FindNearestEnemy(float range) const {
    DynamicUnit* nearest = nullptr;
    DynamicUnit* human = nullptr;
    for (DynamicUnit* other : FindAround<DynamicUnit>(*this, range, UnitLayers::unit)) {
        if (other == this || other->teamId == teamId || !CanSee(*other) || !other->IsValidAttack()) continue;
        if (!nearest) nearest = other;
        if (other->playerType == PlayerType::Player) human = other;
    }
    // The AI level sets the value given to GetBool: level 1.5 gives 1.5 / 3 = 0.5, and a unit
    // without data gives 0. Otherwise the first enemy found is used, which may itself be the
    // human.
    return human && MathUtility::GetBool(AIMutation() * humanPreference) ? human : nearest;
}

DynamicUnit* DynamicUnit::FindNearestAlly(float range) const {
    return FindNearest<DynamicUnit>(*this, range, UnitLayers::unit, [this](const DynamicUnit& other) {
        // Unlike the enemy search, this one does not ask CanSee, so an ally in other grass still
        // counts.
        return &other != this && other.teamId == teamId && !other.isDead;
    });
}

std::vector<engine::Ref<engine::Object>> DynamicUnit::FindPatrolPoints() const {
    std::vector<engine::Ref<engine::Object>> points;
    if (const MapController* map = MapController::Instance()) {
        for (const engine::Transform* point : map->unitPos) points.emplace_back(point->object);
    }
    return DataUtility::Shuffle(std::move(points));
}

TriggerBoostItemBullet* DynamicUnit::FindBoostItem(float range, BoostItemType type) const {
    return FindNearest<TriggerBoostItemBullet>(*this, range, UnitLayers::hit, [&](const TriggerBoostItemBullet& item) {
        // An item with triggerEnvironment is of use only with a ready toolkit, whatever type was
        // asked for.
        if (item.triggerEnvironment && !CanAddShieldFromEnvironment()) return false;
        if (type != BoostItemType::None) return item.boostItemType == type;
        // With no type asked for, everything else is accepted except a Barrier that no ready
        // toolkit could turn into a shield.
        return item.boostItemType != BoostItemType::Barrier || CanAddShieldFromEnvironment();
    });
}

ExpBullet* DynamicUnit::FindExp(float range) const {
    if (!canLootExp) return nullptr;
    return FindNearest<ExpBullet>(*this, range, UnitLayers::hit, [](const ExpBullet& orb) { return orb.IsLive(); });
}

ObjectFade* DynamicUnit::FindGrass(float range) const { return FindCover(*this, range, FadeOjectType::Grass); }

ObjectFade* DynamicUnit::FindHouse(float range) const { return FindCover(*this, range, FadeOjectType::Roof); }

WaterController* DynamicUnit::FindWater(float range) const {
    return FindNearest<WaterController>(*this, range, UnitLayers::area, [](const WaterController&) { return true; });
}

const ZoneCircleBase* DynamicUnit::FindZone(float range) const {
    const Zone* zone = Zone::Instance();
    // Measured to the centre of the next zone, not to its edge. The pointer leads into the Zone
    // instance, so it must not outlive it.
    return zone && glm::distance(zone->nextSafeZone.position, Position()) < range ? &zone->nextSafeZone : nullptr;
}
