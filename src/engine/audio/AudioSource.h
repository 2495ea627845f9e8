#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Object.h"

namespace engine {

// Where sounds are heard from.
struct Ear {
    Vec3 position;
    Vec3 right = worldRight;

    // On the ground in the middle of the view: a camera high above would hear everything as far off.
    static Ear Of(const Transform& camera);
};

struct StereoLevels {
    float left = 0;
    float right = 0;
};

// Plays one clip at a time from its object's place. It keeps time by the unscaled clock, so it starts and stops the
// same with no sound device, and in a pause. Disabling it stops it.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;  // a change takes effect at the next Play
    float volume = 1;
    bool loop = false;
    float spatialBlend = 0;  // 0 is heard the same everywhere; 1 fades with distance and pans in full
    bool playOnStart = false;

    // From the beginning. Does nothing without a clip, or while it is switched off.
    void Play();
    void Stop() { playing = nullptr; }
    bool IsPlaying() const;

    // For the sound output: the clip of the latest Play, and a number that tells one Play from the next.
    const AudioClip* PlayingClip() const { return IsPlaying() ? playing.get() : nullptr; }
    unsigned PlayCount() const { return playCount; }
    StereoLevels LevelsAt(const Ear& ear) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<AudioClip> playing;
    double endTime = 0;
    unsigned playCount = 0;
};

// The current App's sources that are playing, in the order in which they were enabled.
std::vector<AudioSource*> PlayingAudioSources();

}  // namespace engine
