#pragma once

#include "engine/gui/Slider.h"
#include "ui/panels/BasePanel.h"

// The battle's pause popup, with the volumes and the way out. It stops time only where no other player can be in the
// room.
class PopupPause final : public SimpleBasePopup {
public:
    engine::Ref<engine::Button> buttonLanguage;  // optional
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Button> buttonLeaveMatch;
    engine::Ref<engine::Slider> sliderSound;
    engine::Ref<engine::Slider> sliderMusic;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Continue();
    static void LeaveMatch();
};
