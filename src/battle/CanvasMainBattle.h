#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "ui/panels/BasePanel.h"

namespace engine {
class Text;
}

// The battle scene's canvas: it holds time still while anyone asks for a pause, tells when the match begins, and
// knows the pieces of the HUD that others switch or write into. Each of those is optional.
class CanvasMainBattle final : public SceneSingleton<CanvasMainBattle> {
public:
    engine::Ref<engine::Object> battleMainMenu;  // the whole HUD; hidden behind the result
    engine::Ref<engine::Object> panelTopRight;   // hidden until the match begins
    engine::Ref<engine::Text> textPing;
    engine::Event<> onStartBattle;  // raised once, by the countdown

    // A name may be added more than once, and then has to be removed as often.
    void AddPauseBattle(std::string name);
    void RemovePauseBattle(std::string_view name);
    bool PauseBattleOnlyThis(std::string_view nameThis) const;
    void ActiveMainMenu(bool active);
    void ShowUI();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HandleOnStartBattle() { ShowUI(); }

    std::vector<std::string> pauseBattle;
};

// The HUD's screen. Its setting button opens the pause popup.
class PanelMainBattle final : public SimpleBaseMenu {
public:
    engine::Ref<engine::Button> buttonSetting;

private:
    void OnStart() override;
};
