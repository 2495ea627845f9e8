#include "engine/device/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <span>

#include "engine/graphics/Camera.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr int speakerCount = 2;
constexpr int bufferFrames = 1024;
constexpr int fadeOutMilliseconds = 30;
// The channels are mixed this much quieter, so that their sum has room until the limiter.
constexpr float headroom = 8;

// Rounds off what would clip when many sounds fall together. Runs on the audio thread.
void LimitMix(void*, Uint8* stream, int byteCount) {
    for (float& sample : std::span(reinterpret_cast<float*>(stream), byteCount / sizeof(float))) {
        sample = SoundOutput::Limit(sample * headroom);
    }
}

Uint8 PanLevel(float level) { return static_cast<Uint8>(RoundToInt(level * 255)); }

// Where there is no sound card, the system's sound library fills the terminal with complaints of its own.
bool OpenDeviceQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool isOpen = Mix_OpenAudioDevice(soundSampleRate, AUDIO_F32SYS, speakerCount, bufferFrames, nullptr, 0) == 0;
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return isOpen;
}

}  // namespace

struct SoundOutput::Samples {
    std::vector<float> interleaved;
    Mix_Chunk chunk{};
};

SoundOutput::SoundOutput() {
    open = OpenDeviceQuietly();
    if (!open) {
        LogInfo(std::string("Playing without sound: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(LimitMix, nullptr);
}

float SoundOutput::Limit(float sample) {
    const float size = std::abs(sample);
    if (size <= limiterKnee) return sample;
    // tanh leaves the knee at the same slope of 1 and never reaches the rest of the way.
    const float room = 1 - limiterKnee;
    return std::copysign(limiterKnee + room * std::tanh((size - limiterKnee) / room), sample);
}

SoundOutput::~SoundOutput() {
    if (open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Update() {
    if (!open) return;
    ReleaseFinishedChannels();
    const Camera* camera = Camera::Main();
    const Ear ear = camera ? Ear::Of(camera->transform) : Ear{};
    for (AudioSource* source : PlayingAudioSources()) Sound(*source, ear);
}

int SoundOutput::SoundingChannels() const { return open ? Mix_Playing(-1) : 0; }

void SoundOutput::ReleaseFinishedChannels() {
    for (int index = 0; index < channelCount; ++index) {
        const Channel& channel = channels[index];
        const AudioSource* source = channel.source;
        if (!channel.taken || (source && source->IsPlaying() && source->PlayCount() == channel.playCount)) continue;
        Mix_FadeOutChannel(index, fadeOutMilliseconds);
        channels[index] = {};
    }
}

void SoundOutput::Sound(AudioSource& source, const Ear& ear) {
    auto channel = std::ranges::find_if(channels, [&](const Channel& each) { return each.source.Get() == &source; });
    const bool starts = channel == channels.end();
    if (starts) channel = std::ranges::find(channels, false, &Channel::taken);
    if (channel == channels.end()) return;

    const int index = static_cast<int>(channel - channels.begin());
    // Halting a channel drops its panning, so what still fades out there must go first.
    if (starts) Mix_HaltChannel(index);
    const StereoLevels levels = source.LevelsAt(ear);
    Mix_SetPanning(index, PanLevel(levels.left), PanLevel(levels.right));
    if (!starts) return;
    *channel = {source, source.PlayCount(), true};
    Mix_Volume(index, MIX_MAX_VOLUME);
    Mix_PlayChannel(index, &SamplesOf(*source.PlayingClip()).chunk, source.loop ? -1 : 0);
}

SoundOutput::Samples& SoundOutput::SamplesOf(const AudioClip& clip) {
    std::unique_ptr<Samples>& samples = samplesByName[clip.name];
    if (samples) return *samples;
    samples = std::make_unique<Samples>();
    std::vector<float>& interleaved = samples->interleaved;
    for (const float sample : clip.recipe.Synthesise())
        interleaved.insert(interleaved.end(), speakerCount, sample / headroom);
    samples->chunk = {.abuf = reinterpret_cast<Uint8*>(interleaved.data()),
                      .alen = static_cast<Uint32>(interleaved.size() * sizeof(float)),
                      .volume = MIX_MAX_VOLUME};
    return *samples;
}

}  // namespace engine
