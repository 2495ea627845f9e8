/*
 * Connects the main menu's buttons to their panels and starts an online match. Enabling the menu
 * loads the save and puts the hero chosen for battle on show; disabling it writes the save back.
 * StartBattle checks the network, swaps panels, resets the current level and only then connects.
 * AvatarUI works apart from the menu, redrawing the player's name and hero icon when enabled and
 * after each successful sign-in.
 */
#include "screens/mainmenu/PanelMainMenu.h"

#include "battle/network/NetworkManager.h"
#include "core/GameSetup.h"
#include "data/save/BaseRoamingData.h"
#include "engine/providers/SignInProvider.h"
#include "screens/Navigation.h"
#include "screens/showcase/HeroManager.h"
#include "services/GameLocalize.h"
#include "ui/message/PopupMessageData.h"
#include "ui/panels/UIMenuManager.h"

void PanelMainMenu::OnStart() {
    using enum PanelType;
    OpenOnClick(*buttonLoadout, PANEL_LOADOUT);
    OpenOnClick(*buttonAchivement, PANEL_ACHIVEMENT);
    OpenOnClick(*buttonLeaderboard, PANEL_LEADERBOARD);
    OpenOnClick(*buttonMail, PANEL_MAIL);
    OpenOnClick(*buttonFriends, PANEL_FRIEND);
    OpenOnClick(*buttonStore, PANEL_STORE);
    OpenOnClick(*buttonCharacter, PANEL_TALENT);
    OpenOnClick(*buttonEquipment, PANEL_EQUIPMENT);
    OpenOnClick(*buttonSetting, POPUP_SETTING);
    OpenOnClick(*butonRankProcess, PANEL_RANK_PRECESS);
    OpenOnClick(*buttonStoryMap, PANEL_STORY);
    buttonStory->onClick.Add(this, &PanelMainMenu::StartBattle);
    textRank->text = GameLocalize::GetText("ui/main_rank");
}

void PanelMainMenu::OnEnable() {
    SimpleBaseMenu::OnEnable();
    // Has to come before the save is read on the next line.
    BaseRoamingData::CheckAndLoadData();
    const UnitType chosen = BaseRoamingData::Instance().GetUnitRoamingData().indexUnitSelectBattle;
    HeroManager* heroes = HeroManager::Instance();
    // None means that no hero has been chosen for battle yet, and the one on show is then left
    // alone.
    if (heroes && chosen != UnitType::None) heroes->SetHeroShow(chosen);
}

void PanelMainMenu::OnDisable() {
    SimpleBaseMenu::OnDisable();
    BaseRoamingData::Instance().SaveData();
}

void PanelMainMenu::StartBattle() {
    // Checked before anything is closed, so a player without a connection stays where he was.
    if (!GameSetup::IsNetworkAvailable()) {
        ShowInfoMessage("Check your internet connection!");
        return;
    }
    UIMenuManager& panels = *UIMenuManager::Instance();
    panels.CloseTopPanel();
    panels.ShowPanel(PanelType::PANEL_LOAD_MAP);
    // Reset before connecting, so that nothing from an earlier level carries over into the match.
    ConstantCurrentLevel::Instance() = {.currentLevelId = 0, .AdReward = std::nullopt};
    NetworkManager::Instance()->Connect();
}

void AvatarUI::Refresh() {
    const HeroManager* heroes = HeroManager::Instance();
    // Without a current hero the icon keeps its last sprite, but the name is still updated.
    if (heroes && heroes->currentHero) imageIcon->sprite = heroes->GetIconHero();
    textName->text = BaseRoamingData::Instance().GetSettingRoammingData().userName;
}

void AvatarUI::OnEnable() {
    engine::GetSignInProvider().onLoginSucceeded.Add(this, &AvatarUI::Refresh);
    // A sign-in that finished earlier raises no event now, so the first fill is done directly.
    Refresh();
}

void AvatarUI::OnDisable() { engine::GetSignInProvider().onLoginSucceeded.RemoveAll(this); }
