#pragma once

#include "engine/gui/Slider.h"
#include "ui/panels/BasePanel.h"

// The menu's settings: the two volumes, which are applied and saved as they change.
class PopupSetting final : public SimpleBasePopup {
public:
    engine::Ref<engine::Slider> sliderMusic;
    engine::Ref<engine::Slider> sliderSound;

private:
    void OnEnable() override;
};
