#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Random.h"

// Plays sound effects through a small pool of sources, at the saved volume. It knows clips by name, limits how often
// each may overlap itself, and silently drops the plays that it refuses.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::AudioSource> musicAudioSource;
    int maxSameFxAllow = 5;
    float minTimeBetweenSameFx = 0.1f;  // of real time, so that a pause does not silence a countdown or a button

    // One of the clips at random: without direction, or from a place in the world.
    void PlaySoundSFX(std::span<const Clip> clips) { PlaySoundSFX(transform.Position(), clips); }
    void PlaySoundSFX(engine::Vec3 position, std::span<const Clip> clips);
    void PlaySoundFx(const Clip& clip, engine::Vec3 position);
    void PlaySoundMusic(const Clip& clip);

    // The saved volumes, from 0 to 1. A change is applied and saved.
    float SoundFxVolume() const;
    void SetSoundFxVolume(float value);
    float BgMusicVolume() const;
    void SetBgMusicVolume(float value);
    // These only change what is playing.
    void SetSoundVolumValue(float value);
    void SetMusicVolumValue(float value);

private:
    struct Plays {
        int count = 0;
        double lastStart = 0;
    };

    Clip GetOrLoadClip(const Clip& clip);
    // Null when the pool is full and all of it is playing.
    engine::AudioSource* GetOrCreateSource();
    bool Admit(const std::string& clipName);
    engine::Routine IEPlayFx(Clip clip, engine::Vec3 position);
    engine::Routine IEPlayMusic(Clip clip);

    std::vector<engine::Ref<engine::AudioSource>> sourceInstances;
    std::map<std::string, Clip> clipsLib;
    std::map<std::string, Plays> playingFx;
    engine::Random random;  // its own, so that what is heard never changes a match
};

// Plays assets/AudioClips/<name> without direction, if the scene has a sound manager: for buttons and popups.
void PlayInterfaceSound(const std::string& name);
