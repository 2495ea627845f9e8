/*
 * Runs the pause popup of a battle. Enabling it decides whether time is to stop, and both ways
 * out, going on and leaving, first set the time scale back to the default. Leaving runs as the
 * callback of the panel's closing; it asks for the menu scene and then drops the room connection.
 */
#include "battle/popups/PopupPause.h"

#include "battle/network/NetworkManager.h"
#include "core/Constants.h"
#include "core/Log.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/runtime/Clock.h"
#include "ui/panels/UIMenuManager.h"
#include "ui/widgets/VolumeSliders.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

void PopupPause::OnCreate() {
    SimpleBasePopup::OnCreate();
    BindVolumeSliders(*sliderMusic, *sliderSound);
    if (buttonLanguage) buttonLanguage->onClick.Add(this, [] { Log::Info("button Language"); });
    buttonContinue->onClick.Add(this, &PopupPause::Continue);
    buttonLeaveMatch->onClick.Add(this, [] { UIMenuManager::Instance()->CloseTopPanel(false, LeaveMatch); });
}

void PopupPause::OnEnable() {
    // Set anew at each showing and ahead of the base call, so that call finds the current value.
    isPauseGame = engine::GetRoomClient().IsPrivate();
    SimpleBasePopup::OnEnable();
}

void PopupPause::Continue() {
    engine::GetClock().timeScale = ConfigConstants::DefaultTimeScale;
    UIMenuManager::Instance()->CloseTopPanel();
}

// The menu scene opens its main menu by itself.
void PopupPause::LeaveMatch() {
    engine::GetClock().timeScale = ConfigConstants::DefaultTimeScale;
    engine::GetScene().Load(NameConstants::Menu);
    if (const DynamicUnit* hero = UnitManager::LocalHero()) engine::LogInfo(std::to_string(hero->ViewID()));
    NetworkManager::Instance()->Disconnect();
}
