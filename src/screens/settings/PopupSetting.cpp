#include "screens/settings/PopupSetting.h"

#include "services/SoundManager.h"

namespace {

// Every change writes the save, so a drag moves the volume in steps.
float Stepped(float volume) {
    constexpr float steps = 20;
    return std::round(volume * steps) / steps;
}

void SetMusic(float volume) { SoundManager::Instance()->SetBgMusicVolume(Stepped(volume)); }

void SetSound(float volume) {
    SoundManager& sounds = *SoundManager::Instance();
    if (Stepped(volume) == sounds.SoundFxVolume()) return;
    sounds.SetSoundFxVolume(Stepped(volume));
    PlayInterfaceSound("tick");
}

}  // namespace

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
