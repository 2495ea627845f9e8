/*
 * Times sounds by the clock and works out how loud they are in each ear. Enabled sources register
 * in a list held in a Slot, from which PlayingAudioSources picks those still sounding. Ear::Of
 * supplies the listening point that LevelsAt measures from.
 */
#include "engine/audio/AudioSource.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

// Distances in world units.
constexpr float fullVolumeDistance = 7;
constexpr float silenceDistance = 24;
constexpr float fullPanDistance = 12;

struct EnabledSources {
    std::vector<AudioSource*> list;
};

}  // namespace

Ear Ear::Of(const Transform& camera) {
    constexpr float leastDownwardSlope = 0.2f;
    const Vec3 forward = camera.Forward();
    // Follows the view down to height 0: from height 10 with a slope of 0.5 that is 20 units. A
    // flatter view would land very far away, so the ear then stays at the camera.
    const float distance = -forward.y > leastDownwardSlope ? camera.Position().y / -forward.y : 0;
    return {camera.Position() + forward * distance, camera.Right()};
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    playing = clip;
    endTime = GetClock().UnscaledTime() + clip->Length();
    ++playCount;
}

bool AudioSource::IsPlaying() const { return playing && (loop || GetClock().UnscaledTime() < endTime); }

StereoLevels AudioSource::LevelsAt(const Ear& ear) const {
    const Vec3 offset = transform.Position() - ear.position;
    const float farness = InverseLerp(fullVolumeDistance, silenceDistance, glm::length(offset));
    // The blend shapes the fade rather than leaving a floor under it: else every fight on the map would be heard.
    const float level = Clamp01(volume) * std::pow(1 - farness, 2 * spatialBlend);
    const float pan = spatialBlend * std::clamp(glm::dot(offset, ear.right) / fullPanDistance, -1.0f, 1.0f);
    return {level * Clamp01(1 - pan), level * Clamp01(1 + pan)};
}

void AudioSource::OnEnable() {
    Slot<EnabledSources>().list.push_back(this);
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Slot<EnabledSources>().list, this);
}

std::vector<AudioSource*> PlayingAudioSources() {
    std::vector<AudioSource*> sources = Slot<EnabledSources>().list;
    std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return sources;
}

}  // namespace engine
