#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace engine {

// Lets the current App's audio sources be heard. Where no sound device opens it does nothing, and the game goes on.
class SoundOutput {
public:
    static constexpr int channelCount = 32;
    static constexpr float limiterKnee = 0.7f;

    // What the mix goes through on its way out: unchanged up to the knee, so that a sound on its own keeps its shape,
    // and above it bent smoothly toward full scale, which no sum of sounds passes.
    static float Limit(float sample);

    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool IsOpen() const { return open; }
    // Once a frame: starts, stops and pans the device's channels to match the sources, as heard by the main camera.
    void Update();
    int SoundingChannels() const;

private:
    struct Samples;
    struct Channel {
        Ref<AudioSource> source;
        unsigned playCount = 0;
        bool taken = false;
    };

    void ReleaseFinishedChannels();
    void Sound(AudioSource& source, const Ear& ear);
    Samples& SamplesOf(const AudioClip& clip);

    bool open = false;
    std::array<Channel, channelCount> channels;
    std::map<std::string, std::unique_ptr<Samples>> samplesByName;
};

}  // namespace engine
