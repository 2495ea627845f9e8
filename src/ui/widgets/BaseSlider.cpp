/*
 * Fills a bar from the saved sound or music volume at creation, then copies the slider's value
 * into it on changes and drags.
 */
#include "ui/widgets/BaseSlider.h"

#include "data/save/BaseRoamingData.h"
#include "engine/gui/Slider.h"

void BaseSlider::OnCreate() {
    const SettingRoammingData& settings = BaseRoamingData::Instance().GetSettingRoammingData();
    imageActiveBar->fillAmount = sliderType == SliderType::SOUND ? settings.soundValue : settings.musicValue;
    object.Require<engine::Slider>().onValueChanged.Add(this, &BaseSlider::FollowSlider);
}

void BaseSlider::FollowSlider() { imageActiveBar->fillAmount = object.Require<engine::Slider>().Value(); }
