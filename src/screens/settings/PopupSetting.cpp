/*
 * Hooks the popup's two sliders to the shared volume binding whenever it is enabled.
 */
#include "screens/settings/PopupSetting.h"

#include "ui/widgets/VolumeSliders.h"

void PopupSetting::OnEnable() {
    SimpleBasePopup::OnEnable();
    BindVolumeSliders(*sliderMusic, *sliderSound);
}
