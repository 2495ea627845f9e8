/*
 * Ties two sliders to SoundManager, passing their values on in steps of 0.05.
 */
#include "ui/widgets/VolumeSliders.h"

#include "engine/gui/Slider.h"
#include "services/SoundManager.h"

namespace {

void SetMusic(float volume) { SoundManager::Instance()->SetBgMusicVolume(SteppedVolume(volume)); }

void SetSound(float volume) {
    SoundManager& sounds = *SoundManager::Instance();
    // A drag reports many values within one step; without this each would save and tick.
    if (SteppedVolume(volume) == sounds.SoundFxVolume()) return;
    sounds.SetSoundFxVolume(SteppedVolume(volume));
    PlayInterfaceSound("tick");
}

void Bind(engine::Slider& slider, float volume, void (*apply)(float)) {
    // Removed first, so that binding again neither applies a change twice nor reacts to SetValue.
    slider.onValueChanged.RemoveAll(&slider);
    slider.SetValue(volume);
    slider.onValueChanged.Add(&slider, apply);
}

}  // namespace

float SteppedVolume(float value) {
    constexpr float steps = 20;
    // For example, 0.43 becomes 8.6, rounds to 9 and gives 0.45.
    return std::round(value * steps) / steps;
}

void BindVolumeSliders(engine::Slider& music, engine::Slider& sound) {
    Bind(music, SoundManager::Instance()->BgMusicVolume(), SetMusic);
    Bind(sound, SoundManager::Instance()->SoundFxVolume(), SetSound);
}
