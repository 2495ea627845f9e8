/*
 * Ties panel types to template paths and sets up the interface objects of a scene. One table,
 * Registry, serves both PanelPath, under whose result templates are registered, and the panel
 * manager, so the two agree on names. RegisterKit files the shared templates by path;
 * AddSceneInterface instantiates its own builders directly and needs no registered path for them.
 */
#include "content/kit/SceneInterface.h"

#include "content/kit/SharedTemplates.h"
#include "engine/gui/GuiBuilder.h"
#include "engine/providers/LocalAds.h"
#include "engine/providers/LocalPurchases.h"
#include "services/SoundManager.h"
#include "ui/panels/UIMenuManager.h"

namespace content::kit {
namespace {

// Template names can't be derived from the enum: PANEL_MAIL is PanelInbox and PANEL_LEADERBOARD is
// PanelRanking. Full screens and dialogs are kept in separate lists.
PanelBaseData Registry() {
    using enum PanelType;
    return {.menuTemplates = {{MAIN_MENU, "PanelMainMenu"},
                              {PANEL_LOADOUT, "PanelLoadout"},
                              {PANEL_ACHIVEMENT, "PanelAchievement"},
                              {PANEL_STORY, "PanelStory"},
                              {PANEL_EQUIPMENT, "PanelEquipment"},
                              {PANEL_TALENT, "PanelTalent"},
                              {PANEL_STORE, "PanelStore"},
                              {PANEL_LEADERBOARD, "PanelRanking"},
                              {PANEL_MAIL, "PanelInbox"},
                              {MAIN_BATTLE, "PanelMainBattle"},
                              {PANEL_FRIEND, "PanelFriend"},
                              {PANEL_RANK_PRECESS, "PanelRankProcess"},
                              {PANEL_CHOOSE_CHARACTER, "PanelChooseCharacter"},
                              {PANEL_LOAD_MAP, "PanelLoadMap"}},
            .dialogTemplates = {{POPUP_PAUSE, "PopupPause"},
                                {POPUP_FIRST_ENCOUNTER, "PopUpFirstEncounter"},
                                {POPUP_MESSAGE, "PopupMessage"},
                                {POPUP_SETTING, "PopupSetting"},
                                {POPUP_VICTORY, "PopupVictory"},
                                {POPUP_DEFEAT, "PopupDefeat"}},
            .path = "UI/"};
}

void BuildSoundManager(engine::Object& root) {
    root.Add<SoundManager>().musicAudioSource = root.AddChild("Music").Add<engine::AudioSource>();
}

}  // namespace

// Looks among the screens first, then among the dialogs, and puts the common prefix in front:
// PANEL_STORE gives UI/PanelStore. A type in neither list gives an empty string.
std::string PanelPath(PanelType type) {
    const PanelBaseData registry = Registry();
    // Points into the local registry, so it must not leave this function; the returned string is a
    // copy.
    const PanelBaseItemData* item = registry.FindMenuItem(type);
    if (!item) item = registry.FindDialogItem(type);
    return item ? registry.path + item->templateName : std::string();
}

// The sound manager, toast and loading covers are instantiated on their own, not as children of
// the canvas. The manager's fields are set after Add, so nothing it does while being added can
// rely on them.
UIMenuManager& AddSceneInterface(PanelType mainMenu) {
    engine::Instantiate(BuildSoundManager, "SoundManager");
    engine::Instantiate(BuildToast, "PopupNotification");
    engine::Instantiate(BuildLoadingSpinner, "PanelLoadingSmall");
    engine::Instantiate(BuildLoadingCover, "PanelLoading");

    engine::Object& canvas = engine::CreateObject("Canvas");
    engine::MakeCanvas(canvas);
    auto& manager = canvas.Add<UIMenuManager>();
    manager.mainMenu = mainMenu;
    manager.canvas = canvas;
    manager.panelBaseData = Registry();
    return manager;
}

// The message popup goes through PanelPath to match the table; the ad and purchase templates use
// paths that their provider classes define.
void RegisterKit(engine::Resources& resources) {
    resources.AddTemplate(PanelPath(PanelType::POPUP_MESSAGE), BuildMessagePopup);
    resources.AddTemplate(engine::AdPlaceholder::templatePath, BuildAdPlaceholder);
    resources.AddTemplate(engine::PurchaseDialog::templatePath, BuildPurchaseDialog);
    RegisterRewardViews(resources);
}

}  // namespace content::kit
