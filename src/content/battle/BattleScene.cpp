/*
 * Builds the battle scene from objects made in code. RegisterBattle files BuildBattleScene under
 * the scene's name, and that function adds the shared services first, then the interface, camera,
 * level, battle, units and canvas. AddGameServices looks up the battle scene among the registered
 * ones, so registration has to come before any scene is built. The bot presets are read from JSON
 * each time the scene is built.
 */
#include "battle/BattleManager.h"
#include "battle/CanvasMainBattle.h"
#include "battle/camera/BattleCamera.h"
#include "battle/map/LevelLoadoutManager.h"
#include "battle/network/NetworkManager.h"
#include "battle/zone/Zone.h"
#include "content/battle/Battle.h"
#include "content/combat/Combat.h"
#include "content/combat/Growth.h"
#include "content/hud/Hud.h"
#include "content/kit/SceneInterface.h"
#include "content/skills/Skills.h"
#include "content/tools/Tools.h"
#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "engine/graphics/Camera.h"
#include "engine/gui/GuiBuilder.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Resources.h"
#include "units/UnitManager.h"

namespace content {
namespace {

using engine::CreateObject;
using engine::Object;

// A row gives only the type and the level, since a piece listed for a bot counts as unlocked.
EquipmentUserData ReadPiece(const engine::Json& row) {
    EquipmentUserData piece(row.Get<EquipmentType>("type"));
    piece.isUnlocked = true;
    piece.levelEditor = row.Get<int>("level");
    return piece;
}

UnitDifficultData ReadPreset(const engine::Json& row) {
    UnitDifficultData preset;
    preset.unitType = row.Get<UnitType>("unit");
    // Checked before the remaining fields are read, so that a wrong unit is reported against its
    // own field.
    if (!IsHero(preset.unitType)) row["unit"].Fail("a bot has to be a hero");
    preset.aiLevel = row.Get<float>("aiLevel");
    // The list holds bare talent numbers, and each becomes an entry of its own: [3, 7] gives {3,
    // true} and {7, true}.
    for (const int talent : row["talents"].AsList<int>()) preset.unitTalentUserDatas.push_back({talent, true});
    for (const engine::Json& piece : row["equipment"].Items()) preset.equipmentUserDatas.push_back(ReadPiece(piece));
    return preset;
}

void AddUnitManager() {
    auto& units = CreateObject("Units").Add<UnitManager>();
    units.playerSilhouette = engine::Color::Hex(0xD8F6FF, 0.75f);
    units.aiContainer = units.object.AddChild("Bots");
    const engine::Json table = engine::Json::Load("BattleData/BotPresets.json");
    for (const engine::Json& row : table["presets"].Items()) units.unitDifficultDatas.push_back(ReadPreset(row));
}

void AddCamera() {
    Object& rigObject = CreateObject("BattleCamera");
    // The rig and its camera sit on separate objects, joined only by rig.camera. The components
    // added at the end share the rig's object, not the camera's.
    auto& rig = rigObject.Add<engine::FollowRig>();
    rig.camera = CreateObject("MainCamera").Add<engine::Camera>();
    rig.distance = 17;
    rig.fieldOfView = 46;
    rig.targetOffset = {0, 0.9f, 0};
    rig.deadZoneWidth = 0.02f;
    rig.deadZoneHeight = 0.02f;
    rigObject.Add<CameraFrezzeY>();
    rigObject.Add<engine::CameraOffset>();
    rigObject.Add<BattleCamera>();
}

void AddBattleCanvas() {
    Object& root = CreateObject("CanvasMainBattle");
    engine::MakeCanvas(root);
    AddHud(root.Add<CanvasMainBattle>());
    AddCountdown(root);
}

void BuildBattleScene(engine::Scene&) {
    AddGameServices();
    kit::AddSceneInterface(PanelType::PANEL_LOAD_MAP);
    AddCamera();
    CreateObject("Level").Add<LevelLoadoutManager>().testLevelId = 0;

    Object& battle = CreateObject("Battle");
    // The right side of an assignment is evaluated first, so the zone already exists when the
    // BattleManager is added.
    battle.Add<BattleManager>().zone = AddZone(battle);
    AddCombatPools(battle);
    AddPickUps(battle);
    AddAimIndicators(battle);
    AddUnitManager();
    AddBattleCanvas();
    AddTesterTools();
    AddBattleTestPanel();
}

}  // namespace

void AddGameServices() {
    CreateObject("EventDispatcher").Add<EventDispatcher>();
    CreateObject("GameSetup").Add<GameSetup>();

    const std::vector<engine::SceneRecipe>& scenes = engine::GetResources().Scenes();
    // The network manager knows the battle scene by its position in the registered list: if it is
    // the third, the index is 2. If no scene had that name, the search would give the end of the
    // list, and the index would equal the number of scenes.
    const auto battleScene = std::ranges::find(scenes, NameConstants::Battle, &engine::SceneRecipe::name);
    CreateObject("NetworkManager").Add<NetworkManager>().onlineSceneIndex =
        static_cast<int>(battleScene - scenes.begin());
}

void RegisterBattle(engine::Resources& resources) {
    resources.AddScene(NameConstants::Battle, BuildBattleScene);
    resources.AddTemplate(kit::PanelPath(PanelType::PANEL_LOAD_MAP), BuildLoadMap);
    RegisterBattlePopups(resources);
}

}  // namespace content
