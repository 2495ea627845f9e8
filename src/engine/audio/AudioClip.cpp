/*
 * Reads sound recipes from JSON, checks their numbers against fixed ranges, and shares the loaded
 * clips by path. A bad value fails at the JSON node that holds it, so synthesis can rely on the
 * ranges without checking again. Load builds one clip, and LoadVariants collects numbered clips
 * through Load.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include "engine/runtime/Json.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

struct Limits {
    float low;
    float high;
};

constexpr Limits seconds{0, 10};
constexpr Limits fraction{0, 1};
// Stays above zero because the filter divides by the resonance.
constexpr Limits factor{0.1f, 10};
// The low end keeps a sweep's ratio and logarithm defined; the high end keeps a cutoff below half
// the sample rate of 44100, where the filter's tangent has its pole.
constexpr Limits audible{20, 16000};
constexpr Limits semitones{-48, 48};

float ReadWithin(const Json& json, Limits limits) {
    const float value = json.As<float>();
    if (value < limits.low || value > limits.high)
        json.Fail(fmt::format("must be from {} to {}", limits.low, limits.high));
    return value;
}

// A missing key leaves the default that the caller's value already holds.
void ReadOptional(const Json& json, std::string_view key, Limits limits, float& value) {
    if (json.Has(key)) value = ReadWithin(json[key], limits);
}

// One number for a steady frequency, or [from, to].
FrequencySweep ReadSweep(const Json& json) {
    const std::vector<Json> ends = json.IsArray() ? json.Items() : std::vector{json, json};
    if (ends.size() != 2) json.Fail("must be one frequency or two");
    return {ReadWithin(ends[0], audible), ReadWithin(ends[1], audible)};
}

SoundLayer ReadLayer(const Json& json) {
    SoundLayer layer;
    layer.wave = json.Get<SoundLayer::Wave>("wave");
    layer.length = ReadWithin(json["length"], seconds);
    ReadOptional(json, "start", seconds, layer.start);
    ReadOptional(json, "volume", {0, factor.high}, layer.volume);
    ReadOptional(json, "attack", seconds, layer.attack);
    ReadOptional(json, "decay", factor, layer.decay);
    ReadOptional(json, "vibrato", fraction, layer.vibrato);
    ReadOptional(json, "resonance", factor, layer.resonance);
    ReadOptional(json, "step", seconds, layer.step);
    // The envelope divides by the length minus the attack. The default attack of 0.003 counts too,
    // so a length of 0.002 needs a shorter attack spelled out.
    if (layer.attack >= layer.length) json["length"].Fail("must be longer than the attack");
    if (layer.wave != SoundLayer::Wave::Noise) layer.pitch = ReadSweep(json["pitch"]);
    layer.filter = json.Get("filter", SoundLayer::Filter::None);
    if (layer.filter != SoundLayer::Filter::None) layer.cutoff = ReadSweep(json["cutoff"]);
    if (json.Has("notes")) {
        // The default list already holds one note at 0, which would otherwise sound along with
        // those listed.
        layer.notes.clear();
        for (const Json& note : json["notes"].Items()) layer.notes.push_back(ReadWithin(note, semitones));
    }
    return layer;
}

}  // namespace

SoundRecipe ReadSoundRecipe(const Json& json) {
    SoundRecipe recipe;
    recipe.peak = ReadWithin(json["peak"], fraction);
    if (json.Has("echo")) {
        recipe.echoDelay = ReadWithin(json["echo"]["delay"], fraction);
        recipe.echoFeedback = ReadWithin(json["echo"]["feedback"], fraction);
    }
    for (const Json& layer : json["layers"].Items()) recipe.layers.push_back(ReadLayer(layer));
    if (recipe.layers.empty()) json["layers"].Fail("must not be empty");
    return recipe;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return GetResources().Shared<AudioClip>(path, [&] {
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes
        // the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        return std::make_shared<AudioClip>(AudioClip{name, ReadSoundRecipe(Json::Load(path + ".json"))});
    });
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadVariants(const std::string& path) {
    using Clips = std::vector<std::shared_ptr<AudioClip>>;
    return *GetResources().Shared<Clips>(path, [&] {
        auto clips = std::make_shared<Clips>();
        // The number follows from the clips found so far, so the search ends at the first gap:
        // with _1, _2 and _4 present, two clips load.
        const auto nextPath = [&] { return fmt::format("{}_{}", path, clips->size() + 1); };
        while (GetResources().HasFile(nextPath() + ".json")) clips->push_back(Load(nextPath()));
        if (clips->empty()) clips->push_back(Load(path));
        return clips;
    });
}

}  // namespace engine
