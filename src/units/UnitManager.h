#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/physics/Physics.h"
#include "units/UnitDifficultData.h"

class DynamicUnit;
struct Hit;

// Brings units into a match and keeps track of them on this client: it spawns the local hero and, on the master, the
// bots that fill the room.
class UnitManager final : public SceneSingleton<UnitManager> {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    // Set by the scene.
    std::vector<UnitDifficultData> unitDifficultDatas;
    bool isSpawnTest = false;                    // one bot for each preset, whatever the room lacks
    engine::Color playerSilhouette{0, 0, 0, 0};  // in which the local hero shows behind trees and walls
    engine::Ref<engine::Object> aiContainer;     // the parent of every bot

    Points spawnPosition;  // the map's hero points, shuffled
    Points aiSpawnPosition;
    std::vector<engine::Ref<DynamicUnit>> allUnits;  // the dead too; one that was taken out of the room is null
    // The living bots that this client spawned, or took over as master; empty on the other clients.
    std::vector<engine::Ref<DynamicUnit>> aiUnits;
    // The humans' heroes, the local one too, each listed a second after it is enabled. Only this client's own hero
    // leaves at its death, so the bodies of the others stay for HideAllUnit.
    std::vector<engine::Ref<DynamicUnit>> playerUnits;
    engine::Ref<DynamicUnit> player;  // the local hero; null before it is spawned
    int playerLiveCount = 0;

    // Null also in a scene without a unit manager.
    static DynamicUnit* LocalHero();
    // The save's record of the hero chosen for battle; the first hero's while none is chosen.
    static const UnitUserData& ChosenHero();

    // Spawns the local hero there as soon as the map exists, and then starts the HUD.
    void Init(engine::Vec3 pos);
    // On the master only: a bot for each place beyond `playerCount`. Their brains are off until EnableAI.
    void SpawnAI(int playerCount, int maxPlayer);
    // The flag is for a master that may just have taken over: it clears what the former one left its units doing.
    void EnableAI(bool isChangeBehavior);
    static std::string GetRandomNameAI();

    // Takes in a unit that has just come into the room: gives it a team of its own and counts the local hero's kill
    // of it. The spawner then makes it one of this client's own.
    void AddUnit(DynamicUnit& unit);
    // For a new master: the bots of the former one become its own.
    void TakeOverBots();
    // All but the local hero.
    void HideAllUnit();
    // The bots' bars.
    void HideAllHealthBar();
    // The bots' bars and the local hero's.
    void SetActiveAllHealthUI(bool isActive);

    // The T of every collider that touches the sphere, nearest first. With a tag, only of objects that carry it.
    template <class T>
    static std::vector<T*> FindUnitsQuick(engine::Vec3 position, float radius, std::string_view tag = {},
                                          engine::LayerMask layers = engine::allLayers) {
        std::vector<T*> found;
        for (const engine::Collider* collider : engine::OverlapSphere(position, radius, layers)) {
            if (!tag.empty() && collider->object.tag != tag) continue;
            if (T* component = collider->object.Get<T>()) found.push_back(component);
        }
        return found;
    }

private:
    engine::Routine IEInit(engine::Vec3 pos);
    engine::Routine IEInitOtherInstance();
    void SpawnPlayer(engine::Vec3 pos);
    void SpawnBot(const UnitDifficultData& preset);
    engine::Vec3 FreeBotPoint() const;
    // A unit that this client has just spawned: its team, and its death handled as the spawner's.
    void MakeOwn(DynamicUnit& unit);
    void ListenAsOwner(DynamicUnit& unit);
    // On this client's own units.
    void HandleOnDead(const Hit& hit);
    // On the others: a copy's death counts only as a kill.
    void HandleOnCopyDead(const Hit& hit);
    void PostDefeatCharacter(const Hit& hit);
    engine::Routine WaitToDestroyMaster();

    int teamIdSequence = 1;      // of this client's own units
    int copyTeamIdSequence = 0;  // counts down, apart from those
    int masterClientLevel = 0;   // the local hero's stored level, around which the bots' are drawn
};
