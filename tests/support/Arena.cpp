/*
 * Sets up a match in every client's App and gives tests a hold on its units. The constructor hands
 * TestRoom a function that registers the content, adds the scene and opens it. Spawn then creates
 * a unit on one client and steps until all have it; the other methods reach the copies of that
 * unit, client by client.
 */
#include "support/Arena.h"

#include "battle/BattleManager.h"
#include "combat/effects/IEffect.h"
#include "content/Content.h"
#include "content/combat/Combat.h"
#include "content/combat/Growth.h"
#include "content/units/Units.h"
#include "core/EventDispatcher.h"
#include "engine/navigation/NavMesh.h"
#include "units/UnitManager.h"
#include "units/UnitNetwork.h"

using engine::Object;
using engine::Vec3;

namespace {

constexpr char sceneName[] = "Arena";
constexpr float settleSeconds = 0.2f;

void BuildScene(engine::Scene& scene, const ArenaSetup& setup) {
    scene.Create("EventDispatcher").Add<EventDispatcher>();
    content::AddCombatPools(scene.Create("Pools"));
    content::AddPickUps(scene.Create("PickUps"));
    scene.Create("BattleManager").Add<BattleManager>();
    // A radius of 60 takes in the corners of the square, which lie about 42.4 from its middle.
    scene.Create("Zone").Add<Zone>().currentSafeZone.radius = 2 * Arena::halfWidth;
    auto& units = scene.Create("UnitManager").Add<UnitManager>();
    units.aiContainer = units.object.AddChild("Bots");

    Object& map = scene.Create("Map");
    map.Add<engine::NavMeshSurface>().area = {engine::Vec2{-Arena::halfWidth}, engine::Vec2{Arena::halfWidth}};
    if (setup.furnish) setup.furnish(map);
}

TestRoom::Prepare OpenArena(ArenaSetup setup) {
    return [setup = std::move(setup)](TestApp& app) {
        content::RegisterContent(app.resources);
        // The builder keeps its own copy of the setup, so it does not depend on this function
        // object staying alive.
        app.resources.AddScene(sceneName, [setup](engine::Scene& scene) { BuildScene(scene, setup); });
        app.Open(sceneName);
    };
}

// Whatever a test lists counts as unlocked, both equipment and talents.
CalculateUnitData DataOf(const UnitSetup& setup) {
    std::vector<EquipmentUserData> equipment;
    for (const EquipmentType type : setup.equipment) equipment.emplace_back(type).isUnlocked = true;
    std::vector<UnitTalentUserData> talents;
    talents.reserve(setup.talents.size());
    for (const int id : setup.talents) talents.push_back({id, true});
    return {setup.type, setup.level, 1, std::move(equipment), std::move(talents)};
}

}  // namespace

// The setup is copied for OpenArena, not moved, because the other arguments read from it and their
// order of evaluation is not fixed.
Arena::Arena(ArenaSetup setup) : TestRoom(setup.clients, OpenArena(setup), setup.conditions) {}

UnitId Arena::Spawn(const UnitSetup& setup) {
    // Makes the owner's App the current one, on which the lookups of UnitManager below rely.
    engine::RoomClient& room = Client(setup.owner);
    const std::string path = content::UnitTemplatePath(setup.type);
    const engine::Ref<Object> object =
        setup.isBot ? room.InstantiateRoomObject(path, setup.position, {}, engine::Pack(PlayerType::AI))
                    : room.Instantiate(path, setup.position, {}, engine::Pack(PlayerType::Player));
    auto& unit = object->Require<DynamicUnit>();
    // Only the owner's first hero becomes its local hero; later ones leave it in place.
    if (!setup.isBot && !UnitManager::LocalHero()) UnitManager::Instance()->player = unit;
    const std::string name = engine::EnumName(setup.type);
    unit.SetUpOwned(DataOf(setup), name);
    unit.SetLookDirection(setup.facing);

    const UnitId id = unit.ViewID();
    // A view alone is not enough: the name shows that the data from SetUpOwned has come through
    // too.
    const auto hasArrived = [&](int client) {
        const engine::NetworkView* view = Client(client).FindView(id);
        return view && view->object.Require<DynamicUnit>().playeName == name;
    };
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::all_of(Clients(), hasArrived); }));
    // For the calls that follow the name, and for the hooks of its first frame.
    Wait(settleSeconds);
    // Puts the unit back in its exact place on every client, whatever moved it in the meantime.
    Place(id, setup.position, setup.facing);
    if (!setup.canCrit) OnEveryClient(id, [](DynamicUnit& each) { each.SetCritRate(0); });
    return id;
}

std::vector<int> Arena::Clients() {
    std::vector<int> present;
    for (int client = 0; client < Size(); ++client) {
        // Has comes first, so that Client is asked only for one that exists.
        if (Has(client) && Client(client).IsInRoom()) present.push_back(client);
    }
    return present;
}

DynamicUnit& Arena::Unit(UnitId id, int client) { return View(client, id).object.Require<DynamicUnit>(); }

DynamicUnit& Arena::Unit(UnitId id) {
    for (const int client : Clients()) {
        // Stops at the owner, which leaves the owner's App current, so the caller can tell the
        // unit to act at once.
        if (DynamicUnit& unit = Unit(id, client); unit.IsMine()) return unit;
    }
    throw std::logic_error("no client controls that unit");
}

// Afterwards the App of the last client visited is the current one.
void Arena::OnEveryClient(UnitId id, const std::function<void(DynamicUnit&)>& action) {
    for (const int client : Clients()) action(Unit(id, client));
}

void Arena::Place(UnitId id, Vec3 position, Vec3 facing) {
    OnEveryClient(id, [&](DynamicUnit& unit) {
        unit.Teleport(position);
        unit.SetLookDirection(facing);
    });
}

void Arena::SetZone(ZoneCircleBase circle) {
    for (const int client : Clients()) {
        // Each client has a zone of its own, and Instance finds the one that belongs to the
        // current App.
        const engine::App::Scope scope((*this)[client]);
        Zone::Instance()->currentSafeZone = circle;
    }
}

std::vector<std::string> Arena::EffectsOn(UnitId id, int client) {
    std::vector<std::string> names;
    for (const DynamicEffect* effect : Unit(id, client).effects) names.push_back(effect->object.name);
    return names;
}
