/*
 * Shows menu panels through the shared UIMenuManager, on a button's click or directly on a chosen
 * store tab.
 */
#include "screens/Navigation.h"

#include "engine/gui/Button.h"
#include "screens/store/PanelStore.h"
#include "ui/panels/UIMenuManager.h"

void OpenOnClick(engine::Button& button, PanelType panel) {
    button.onClick.Add(&button, [panel] { UIMenuManager::Instance()->ShowPanel(panel); });
}

void OpenStoreOnBoxes() {
    UIMenuManager::Instance()->ShowPanel(PanelType::PANEL_STORE);
    // Comes after ShowPanel; without an instance the store is shown but no tab is chosen.
    if (PanelStoreUI* tabs = PanelStoreUI::Instance()) tabs->ClickButtonHero();
}

void OpenStoreOnGemsAndCash() {
    UIMenuManager::Instance()->ShowPanel(PanelType::PANEL_STORE);
    if (PanelStoreUI* tabs = PanelStoreUI::Instance()) tabs->ClickButtonGemCoin();
}
