#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {
struct RoomEvent;
}

class DynamicUnit;
class ExpBullet;
class IBullet;
class IUnit;

// Spreads a match's exp orbs and settles who gets each. Any client that sees a unit touch an orb claims it for that
// unit; the master grants it to the first claim and tells everyone the amount.
class ExpSpawner final : public SceneSingleton<ExpSpawner> {
public:
    // The codes of its room events.
    static constexpr std::uint8_t spawnEvent = 2;  // a Vec2 (x, z) for each orb
    static constexpr std::uint8_t claimEvent = 3;  // view id, orb id
    static constexpr std::uint8_t grantEvent = 4;  // view id, orb id, exp

    int maxExpCount = 0;        // fewer on a map with fewer exp points
    std::vector<int> expValue;  // what one orb may be worth
    std::string expBullet;      // the orb's template in the bullet pool
    std::string pickUpEffect;

    // For the master, at the start of the match. A match's orbs are spread once: a second call changes nothing.
    void SendSpawnExpEvent();

private:
    enum class OrbState { Free, Claimed, Granted };  // only the master knows of a claim

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    engine::Routine IEInit();
    void Init();
    engine::Routine IESpawnExp(std::vector<engine::Vec2> data);
    ExpBullet* SpawnExp(engine::Vec2 position);
    void HandleOnTrigger(IBullet& orb, IUnit* unit);
    void SendTriggerExpEvent(const DynamicUnit& unit, int expId);
    void SendConfirmExpEvent(int viewId, int expId, int exp);

    void OnEvent(const engine::RoomEvent& event);
    void ReceiveSpawn(const engine::RoomEvent& event);
    void ReceiveClaim(const engine::RoomEvent& event);
    void ReceiveGrant(const engine::RoomEvent& event);
    bool WasSpread(int expId) const { return expId >= 0 && expId < std::ssize(expCheckDic); }

    std::vector<engine::Vec2> expPositionList;  // the places that this client chose as master
    std::vector<OrbState> expCheckDic;          // by orb id
};
