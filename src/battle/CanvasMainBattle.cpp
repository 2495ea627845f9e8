/*
 * Pausing works as a list of names: adding one sets the time scale to 0, and the default scale
 * returns only once the list is empty. While enabled, the canvas also listens to its own start
 * event, which brings back the top right panel that enabling has hidden.
 */
#include "battle/CanvasMainBattle.h"

#include "core/Constants.h"
#include "engine/runtime/Clock.h"
#include "ui/panels/UIMenuManager.h"

void CanvasMainBattle::AddPauseBattle(std::string name) {
    pauseBattle.push_back(std::move(name));
    engine::GetClock().timeScale = 0;
}

void CanvasMainBattle::RemovePauseBattle(std::string_view name) {
    const auto request = std::ranges::find(pauseBattle, name);
    if (request != pauseBattle.end()) pauseBattle.erase(request);
    // One call drops one entry, so with the same name listed twice the clock stays at 0 after the
    // first removal. An unknown name removes nothing, but with an empty list the default scale is
    // still set.
    if (pauseBattle.empty()) engine::GetClock().timeScale = ConfigConstants::DefaultTimeScale;
}

bool CanvasMainBattle::PauseBattleOnlyThis(std::string_view nameThis) const {
    // The same name listed twice gives false, since the size is then 2.
    return pauseBattle.size() == 1 && pauseBattle.front() == nameThis;
}

void CanvasMainBattle::ActiveMainMenu(bool active) {
    if (battleMainMenu) battleMainMenu->SetActive(active);
}

void CanvasMainBattle::ShowUI() {
    if (panelTopRight) panelTopRight->SetActive(true);
}

void CanvasMainBattle::OnEnable() {
    if (panelTopRight) panelTopRight->SetActive(false);
    onStartBattle.Add(this, &CanvasMainBattle::HandleOnStartBattle);
}

void CanvasMainBattle::OnDisable() { onStartBattle.RemoveAll(this); }

// Leaving during the countdown must not leave the next scene frozen.
void CanvasMainBattle::OnDestroy() {
    if (!pauseBattle.empty()) engine::GetClock().timeScale = ConfigConstants::DefaultTimeScale;
}

void PanelMainBattle::OnStart() {
    buttonSetting->onClick.Add(this, [] { UIMenuManager::Instance()->ShowPanel(PanelType::POPUP_PAUSE); });
}
