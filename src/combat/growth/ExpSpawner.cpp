/*
 * Spreads exp orbs over the room and pays each out once. The master chooses the places and sends
 * them to all, itself included; a touch sends a claim to the master, whose grant makes every
 * client add the exp. An orb's id is its index in the spawn event, which is also its index in
 * expCheckDic, so the order of the places must not change on the way.
 */
#include "combat/growth/ExpSpawner.h"

#include "battle/map/MapController.h"
#include "combat/bullets/BulletPool.h"
#include "combat/effects/EffectPool.h"
#include "combat/growth/ExpBullet.h"
#include "core/Log.h"
#include "core/Search.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/runtime/Random.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"
#include "units/UnitNetwork.h"

using engine::EventReceivers;
using engine::GetRoomClient;
using engine::RoomEvent;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float orbHeight = 0.6f;

void Reject(const RoomEvent& event) { Log::Warning("[Exp] Dropped a bad event with code ", int{event.code}); }

}  // namespace

void ExpSpawner::OnEnable() { GetRoomClient().onEvent.Add(this, &ExpSpawner::OnEvent); }

void ExpSpawner::OnDisable() { GetRoomClient().onEvent.RemoveAll(this); }

void ExpSpawner::OnStart() { StartRoutine(IEInit()); }

engine::Routine ExpSpawner::IEInit() {
    while (!UnitManager::LocalHero()) co_await engine::NextFrame();
    Init();
}

void ExpSpawner::Init() {
    const MapController* map = MapController::Instance();
    // The test for an empty list keeps the first choice of places when this is called again.
    if (!GetRoomClient().IsMasterClient() || !map || !expPositionList.empty() || maxExpCount <= 0) return;
    for (const engine::Transform* point : map->expPos)
        expPositionList.emplace_back(point->Position().x, point->Position().z);
    // Shuffled before the cut, so 30 points with a limit of 20 leave a random 20 rather than the
    // first 20.
    engine::Rng().Shuffle(expPositionList);
    if (std::ssize(expPositionList) > maxExpCount) expPositionList.resize(maxExpCount);
}

void ExpSpawner::SendSpawnExpEvent() {
    if (!GetRoomClient().IsMasterClient()) return;
    // This client may have become master since its set-up.
    Init();
    GetRoomClient().RaiseEvent(spawnEvent, {expPositionList.begin(), expPositionList.end()}, EventReceivers::All);
}

void ExpSpawner::SendTriggerExpEvent(const DynamicUnit& unit, int expId) {
    GetRoomClient().RaiseEvent(claimEvent, engine::Pack(unit.ViewID(), expId), EventReceivers::Master);
}

void ExpSpawner::SendConfirmExpEvent(int viewId, int expId, int exp) {
    GetRoomClient().RaiseEvent(grantEvent, engine::Pack(viewId, expId, exp), EventReceivers::All);
}

void ExpSpawner::OnEvent(const RoomEvent& event) {
    const engine::RoomClient& room = GetRoomClient();
    // Spawns and grants count only when they come from the master, and claims only where this
    // client is the master.
    if (event.code == spawnEvent && room.IsFromMaster(event)) ReceiveSpawn(event);
    if (event.code == claimEvent && room.IsMasterClient()) ReceiveClaim(event);
    if (event.code == grantEvent && room.IsFromMaster(event)) ReceiveGrant(event);
}

void ExpSpawner::ReceiveSpawn(const RoomEvent& event) {
    // A second spread would set granted orbs back to Free, so it is ignored.
    if (!expCheckDic.empty()) return;
    std::vector<Vec2> places;
    for (const engine::NetValue& value : event.content) {
        const std::optional<Vec2> place = engine::FromNetValue<Vec2>(value);
        // Leaves before any state has changed, so one bad value drops the whole event.
        if (!place) return Reject(event);
        places.push_back(*place);
    }
    // At once, since grants can arrive while the orbs still wait for the local hero.
    expCheckDic.assign(places.size(), OrbState::Free);
    StartRoutine(IESpawnExp(std::move(places)));
}

// Waits for the local hero because SpawnExp takes the orbs' height from it. An orb that fails to
// launch does not shift the ids of those after it.
engine::Routine ExpSpawner::IESpawnExp(std::vector<Vec2> data) {
    while (!UnitManager::LocalHero()) co_await engine::NextFrame();
    for (int id = 0; id < std::ssize(data); ++id) {
        if (ExpBullet* orb = SpawnExp(data[id])) orb->id = id;
    }
}

ExpBullet* ExpSpawner::SpawnExp(Vec2 position) {
    // The event carries x and z alone, so the Vec2's y becomes the world's z. A hero at height 1
    // puts the orbs at 1.6.
    const Vec3 place{position.x, UnitManager::LocalHero()->Position().y + orbHeight, position.y};
    const BulletData data{
        .startPosition = place, .endPosition = place, .onEnter = {this, &ExpSpawner::HandleOnTrigger}};
    return dynamic_cast<ExpBullet*>(BulletPool::Launch(expBullet, data));
}

void ExpSpawner::HandleOnTrigger(IBullet& orb, IUnit* unit) {
    const auto* collector = dynamic_cast<const DynamicUnit*>(unit);
    auto& touched = dynamic_cast<ExpBullet&>(orb);
    // An orb already disposed of here is turned away, so one orb does not send a claim for each
    // touch.
    if (!touched.IsAvailable() || !collector || !collector->canLootExp) return;
    SendTriggerExpEvent(*collector, touched.id);
    EffectPool::Flash(pickUpEffect, touched.Position());
    // Goes at once, without waiting for the master's answer. The id and position are read before
    // this.
    touched.Dispose();
}

void ExpSpawner::ReceiveClaim(const RoomEvent& event) {
    const auto claim = engine::Unpack<int, int>(event.content);
    if (!claim) return Reject(event);
    const auto [viewId, expId] = *claim;
    // The range test must come before expId is used as an index.
    if (!WasSpread(expId)) return Reject(event);
    // If units 7 and 9 both claim orb 3, the first to arrive marks it and the second ends here.
    // That is an ordinary race, so nothing is logged.
    if (expCheckDic[expId] != OrbState::Free) return;
    expCheckDic[expId] = OrbState::Claimed;
    SendConfirmExpEvent(viewId, expId, engine::Rng().Pick(expValue));
}

void ExpSpawner::ReceiveGrant(const RoomEvent& event) {
    const auto grant = engine::Unpack<int, int, int>(event.content);
    if (!grant) return Reject(event);
    const auto [viewId, expId, exp] = *grant;
    // Claimed passes, since that is the master's own state at this point, while other clients go
    // straight from Free to Granted. A repeated grant pays nothing. The amount must be in this
    // client's expValue, so the clients need matching lists.
    if (!WasSpread(expId) || expCheckDic[expId] == OrbState::Granted || !Contains(expValue, exp)) return Reject(event);
    // Marked before the unit is looked up, so an orb whose collector is gone stays spent.
    expCheckDic[expId] = OrbState::Granted;
    if (DynamicUnit* unit = UnitNetwork::GetUnitByViewId(viewId)) unit->AddExp(exp);
}
