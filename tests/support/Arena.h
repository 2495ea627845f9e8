#pragma once

#include <string>
#include <vector>

#include "battle/zone/Zone.h"
#include "support/TestRoom.h"
#include "units/DynamicUnit.h"

// A unit as every client of an arena knows it.
using UnitId = engine::ViewId;

struct ArenaSetup {
    int clients = 1;
    engine::NetworkConditions conditions{};
    // Adds to each client's scene while it is built. What it puts under `map` is baked into the walkable ground.
    std::function<void(engine::Object& map)> furnish{};
    // Runs for each new App, as the current one, before its scene opens.
    std::function<void(TestApp&)> prepare{};
};

struct UnitSetup {
    UnitType type = UnitType::Samnite;
    engine::Vec3 position{};
    engine::Vec3 facing = engine::worldForward;
    int owner = 0;       // the client that spawns it; its first hero becomes its local hero
    bool isBot = false;  // an object of the room, which only the master can spawn
    int level = 0;
    std::vector<int> talents{};
    std::vector<EquipmentType> equipment{};
    bool canCrit = false;  // otherwise its critical rate is set to 0, so that damage is exact
};

// A match in progress on a flat square 60 units wide, with the real templates and tables, in a real room:
//     Arena arena({.clients = 2});
//     const UnitId chaser = arena.Spawn({.type = UnitType::Chaser});
//     const UnitId victim = arena.Spawn({.position = {0, 0, 1.5f}, .owner = 1});
//     arena.Unit(chaser).DoAttack();
//     arena.Wait(1);
//     EXPECT_LT(arena.Unit(victim, 1).Health(), arena.Unit(victim, 1).MaxHealth());
// Whatever takes a client makes its App the current one, which that client's units need whenever they are told to act.
class Arena : public TestRoom {
public:
    static constexpr float halfWidth = 30;

    explicit Arena(ArenaSetup setup = {});

    // Steps until every client has the unit.
    UnitId Spawn(const UnitSetup& setup = {});
    // Those that are still in the room.
    std::vector<int> Clients();
    // On that client.
    DynamicUnit& Unit(UnitId id, int client);
    // On the client that controls it.
    DynamicUnit& Unit(UnitId id);
    // Runs for each client in turn: how an effect that every client replays is started.
    void OnEveryClient(UnitId id, const std::function<void(DynamicUnit&)>& action);
    // On every client.
    void Place(UnitId id, engine::Vec3 position, engine::Vec3 facing = engine::worldForward);
    // It covers the whole arena until it is told otherwise.
    void SetZone(ZoneCircleBase circle);
    // The names of the effects on the unit, oldest first.
    std::vector<std::string> EffectsOn(UnitId id, int client = 0);
};
