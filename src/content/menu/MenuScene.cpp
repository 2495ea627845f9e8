/*
 * Registers the menu scene and the templates its screens and heroes are made from. RegisterMenu
 * hands over functions under names and paths and builds no screen itself. The hero templates share
 * one folder prefix, and the scene's UnitPool gets that same prefix as its path. The scene is put
 * together from a camera, a showcase with its backdrop and HeroManager, and an interface that
 * starts from the main menu panel.
 */
#include "content/battle/Battle.h"
#include "content/kit/Kit.h"
#include "content/maps/Maps.h"
#include "content/menu/HeroScreens.h"
#include "content/menu/Menu.h"
#include "content/tools/Tools.h"
#include "content/units/Units.h"
#include "core/Constants.h"
#include "core/UnitPool.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "screens/showcase/HeroManager.h"
#include "screens/showcase/Showcase.h"
#include "units/DynamicUnit.h"

namespace content {
namespace {

using engine::Object;

// It ends in a slash because the unit's name is appended to it directly.
constexpr char showcaseFolder[] = "Showcase/";

void BuildShowcaseHero(Object& root, UnitType type) {
    constexpr float closeUpOutline = 0.022f;
    // The outline goes on the body's own object, which BuildUnit hands back, and not on the root.
    BuildUnit(root, type).body->object.Add<engine::Outline>().width = closeUpOutline;
    root.Add<MenuPose>();
    root.Add<MaterialCharacter>().materialBlack.color = engine::Color::Hex(0x0C0D18);
}

// It leaves the lowest quarter of the picture below the hero's feet, for the screens' lists and buttons.
void AddCamera(Object& holder) {
    holder.transform.SetPosition({0, 1.75f, -7.2f});
    // From 1.75 down to 0.95 over a distance of 7.2, the camera looks down by about 6 degrees.
    holder.transform.LookAt({0, 0.95f, 0});
    holder.Add<engine::Camera>().background = engine::Color::Hex(0x9FD4F5);
    holder.Add<ShowcaseLens>();
}

void AddShowcase(Object& holder) {
    holder.AddChild("UnitPool").Add<UnitPool>().path = showcaseFolder;
    Object& backdrop = holder.AddChild("Backdrop");
    AddMenuBackdrop(backdrop);

    auto& heroes = holder.Add<HeroManager>();
    heroes.colorWhite = kit::color::white;
    heroes.colorBlue = kit::color::gem;
    heroes.goMenuBackground = backdrop;
    heroes.sizeHero = 1.15f;
    heroes.posHero = {};
}

void BuildMenuScene(engine::Scene& scene) {
    AddGameServices();
    AddCamera(scene.Create("Camera"));
    AddShowcase(scene.Create("Showcase"));
    kit::AddSceneInterface(PanelType::MAIN_MENU);
    AddTesterTools();
}

}  // namespace

void RegisterMenu(engine::Resources& resources) {
    resources.AddScene(NameConstants::Menu, BuildMenuScene);
    for (int id = 0; id < HeroCount; ++id) {
        // The loop counts on the heroes being the UnitType values from 0 to HeroCount - 1. The
        // template below captures the type by value, as it can run long after this variable is
        // gone.
        const auto type = static_cast<UnitType>(id);
        resources.AddTemplate(showcaseFolder + NameConstants::GetUnit(type),
                              [type](Object& root) { BuildShowcaseHero(root, type); });
    }
    resources.AddTemplate(kit::PanelPath(PanelType::MAIN_MENU), menu::BuildMainMenu);
    resources.AddTemplate(kit::PanelPath(PanelType::PANEL_CHOOSE_CHARACTER), menu::BuildFirstRun);
    resources.AddTemplate(kit::PanelPath(PanelType::PANEL_TALENT), menu::BuildHeroUpgrade);
    menu::RegisterLoadout(resources);
    menu::RegisterEquipmentPage(resources);
}

}  // namespace content
