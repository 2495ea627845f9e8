#pragma once

#include <vector>

namespace engine {

inline constexpr int soundSampleRate = 44100;

// A frequency in hertz that slides over the length of a note, evenly in octaves.
struct FrequencySweep {
    float from = 440;
    float to = 440;

    float At(float progress) const;
};

// One voice of a sound: a wave through a filter and an envelope, played once for each of its notes.
// Times are seconds.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Metal, Noise };
    enum class Filter { None, Low, Band, High };

    Wave wave = Wave::Sine;
    float start = 0;
    float length = 0.1f;
    float volume = 1;
    float attack = 0.003f;
    float decay = 2;  // the power of the fade after the attack: 1 is even, more is snappier
    FrequencySweep pitch;
    float vibrato = 0;  // the share of the pitch by which it wavers
    Filter filter = Filter::None;
    FrequencySweep cutoff;
    float resonance = 0.8f;
    std::vector<float> notes{0};  // semitones above the pitch
    float step = 0;               // from the start of one note to the next; 0 makes a chord
};

// How to make a sound from nothing. The mix of the layers is scaled to `peak`, so no recipe can clip.
struct SoundRecipe {
    float peak = 0.5f;
    float echoDelay = 0;
    float echoFeedback = 0;
    std::vector<SoundLayer> layers;

    // In seconds, the echo's tail included.
    float Length() const;

    // Mono samples at soundSampleRate, the same on every call.
    std::vector<float> Synthesise() const;
};

}  // namespace engine
