/*
 * Turns a recipe into samples by adding up every note of every layer, then the echo, then one
 * scaling of the whole. Each note runs an oscillator through its own filter and envelope into the
 * shared buffer. The buffer is sized from Length up front, so notes and echo tail must be
 * accounted for there. Scaling comes last because the loudest sample is known only once everything
 * has been mixed.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace engine {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float vibratoRate = 14;     // hertz
constexpr float echoRepeats = 4;      // later ones are too faint to keep
constexpr float closingFade = 0.01f;  // seconds; a sound that ends off zero clicks

// A sine above the pitch. The higher ones of a struck body die away sooner.
struct Overtone {
    float ratio;
    float level;
    float damping;
};

constexpr std::array bellOvertones{Overtone{1, 1, 0}, Overtone{2, 0.35f, 3}, Overtone{4.01f, 0.15f, 8}};
constexpr std::array metalOvertones{Overtone{1, 0.7f, 0}, Overtone{1.59f, 0.5f, 1}, Overtone{2.76f, 0.45f, 3},
                                    Overtone{4.07f, 0.3f, 5}, Overtone{5.4f, 0.2f, 8}};

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * soundSampleRate); }

// Takes the running count of cycles, not the phase within one: a ratio such as 2.76 does not come
// round with the base wave, so wrapping would make the overtone jump.
float Strike(std::span<const Overtone> overtones, float cycles, float progress) {
    float sum = 0;
    for (const Overtone& overtone : overtones) {
        sum += std::sin(fullTurn * cycles * overtone.ratio) * overtone.level * std::exp(-overtone.damping * progress);
    }
    return sum;
}

float Oscillate(SoundLayer::Wave wave, float cycles, float progress, std::minstd_rand& noise) {
    const float phase = cycles - std::floor(cycles);
    switch (wave) {
        case SoundLayer::Wave::Sine: return std::sin(fullTurn * phase);
        case SoundLayer::Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case SoundLayer::Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case SoundLayer::Wave::Saw: return 2 * phase - 1;
        case SoundLayer::Wave::Bell: return Strike(bellOvertones, cycles, progress);
        case SoundLayer::Wave::Metal: return Strike(metalOvertones, cycles, progress);
        case SoundLayer::Wave::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
    }
    return 0;
}

// A state-variable filter with trapezoidal integrators, which stays stable while its cutoff moves.
class SweptFilter {
public:
    float Apply(const SoundLayer& layer, float input, float progress) {
        if (layer.filter == SoundLayer::Filter::None) return input;
        // Half a turn times the cutoff over the sample rate, through a tangent that makes up for
        // the frequency warping of the trapezoidal rule. At 1000 hertz the gain is about 0.071.
        const float gain = std::tan(fullTurn / 2 * layer.cutoff.At(progress) / soundSampleRate);
        const float damping = 1 / layer.resonance;
        const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
        const float low = lowState + gain * band;
        // Both states move on only after band and low are computed from the old ones.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (layer.filter == SoundLayer::Filter::Low) return low;
        return layer.filter == SoundLayer::Filter::Band ? band : input - damping * band - low;
    }

private:
    float bandState = 0;
    float lowState = 0;
};

float Envelope(const SoundLayer& layer, float time) {
    // An attack of 0 skips this branch, and with it the division by zero.
    if (time < layer.attack) return time / layer.attack;
    // With length 0.1, attack 0 and decay 2, the level at 0.05 seconds is 0.5 squared, or 0.25.
    // The floor of 0 keeps rounding from giving the power a negative base.
    return std::pow(std::max(0.0f, (layer.length - time) / (layer.length - layer.attack)), layer.decay);
}

void AddNote(const SoundLayer& layer, float semitones, std::span<float> output, std::minstd_rand& noise) {
    // Twelve semitones double the frequency; -12 halves it. The note's length stays the same.
    const float transposition = std::exp2(semitones / 12);
    const std::size_t count = std::min(SampleCount(layer.length), output.size());
    SweptFilter filter;
    double cycles = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / soundSampleRate;
        const float progress = time / layer.length;
        const float waver = 1 + layer.vibrato * std::sin(fullTurn * vibratoRate * time);
        // Adds up the frequency step by step, so the phase stays continuous while pitch and
        // vibrato move. Multiplying the current frequency by the time would bend the pitch of a
        // sweep.
        cycles += layer.pitch.At(progress) * transposition * waver / soundSampleRate;
        const float wave = Oscillate(layer.wave, static_cast<float>(cycles), progress, noise);
        output[index] += filter.Apply(layer, wave, progress) * Envelope(layer, time) * layer.volume;
    }
}

// Works in place from front to back, so it reads samples that already carry echo. That is what
// makes it repeat: feedback 0.5 gives 0.5, 0.25, 0.125 and so on.
void AddEcho(std::span<float> samples, std::size_t delay, float feedback) {
    for (std::size_t index = delay; index < samples.size(); ++index)
        samples[index] += samples[index - delay] * feedback;
}

void ScaleAndClose(std::span<float> samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by, and would divide by zero.
    if (loudest == 0) return;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float secondsLeft = static_cast<float>(samples.size() - 1 - index) / soundSampleRate;
        // Over the last 0.01 seconds the factor falls evenly, reaching 0 at the final sample.
        samples[index] *= peak / loudest * std::min(1.0f, secondsLeft / closingFade);
    }
}

}  // namespace

// Equal ratios in equal times: from 100 to 400 hertz, the halfway point is 200, not 250. Both ends
// must be above zero.
float FrequencySweep::At(float progress) const { return from == to ? from : from * std::pow(to / from, progress); }

float SoundRecipe::Length() const {
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // Three notes with step 0.1 and length 0.2 start at 0, 0.1 and 0.2, so the layer ends 0.4
        // seconds after its start.
        const float lastNoteStart = layer.start + layer.step * (static_cast<float>(layer.notes.size()) - 1);
        end = std::max(end, lastNoteStart + layer.length);
    }
    return end + echoDelay * echoRepeats;
}

std::vector<float> SoundRecipe::Synthesise() const {
    std::vector<float> samples(SampleCount(Length()));
    // Seeded alike in every call, which keeps the result repeatable; sharing it between notes
    // gives successive noise notes different samples.
    std::minstd_rand noise;
    for (const SoundLayer& layer : layers) {
        for (std::size_t note = 0; note < layer.notes.size(); ++note) {
            const std::size_t first = SampleCount(layer.start + layer.step * static_cast<float>(note));
            // Clamped because a subspan may not start beyond the end of the buffer.
            AddNote(layer, layer.notes[note], std::span(samples).subspan(std::min(first, samples.size())), noise);
        }
    }
    if (echoDelay > 0) AddEcho(samples, SampleCount(echoDelay), echoFeedback);
    ScaleAndClose(samples, peak);
    return samples;
}

}  // namespace engine
