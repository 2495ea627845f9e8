#include "screens/settings/PopupSetting.h"

#include "services/SoundManager.h"

namespace {

void SetMusic(float volume) { SoundManager::Instance()->SetBgMusicVolume(PopupSetting::Stepped(volume)); }

void SetSound(float volume) {
    SoundManager& sounds = *SoundManager::Instance();
    if (PopupSetting::Stepped(volume) == sounds.SoundFxVolume()) return;
    sounds.SetSoundFxVolume(PopupSetting::Stepped(volume));
    PlayInterfaceSound("tick");
}

}  // namespace

float PopupSetting::Stepped(float value) {
    constexpr float steps = 20;
    return std::round(value * steps) / steps;
}

void PopupSetting::OnEnable() {
    SimpleBasePopup::OnEnable();
    sliderMusic->SetValue(SoundManager::Instance()->BgMusicVolume());
    sliderSound->SetValue(SoundManager::Instance()->SoundFxVolume());
    sliderMusic->onValueChanged.Add(this, SetMusic);
    sliderSound->onValueChanged.Add(this, SetSound);
}

void PopupSetting::OnDisable() {
    SimpleBasePopup::OnDisable();
    sliderMusic->onValueChanged.RemoveAll(this);
    sliderSound->onValueChanged.RemoveAll(this);
}
