#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundRecipe.h"

namespace engine {

class Json;

// A named sound. It holds only its recipe, so it is cheap to copy; the sound output makes the samples, once a name.
struct AudioClip {
    std::string name;
    SoundRecipe recipe;

    // The recipe in assets/<path>.json, read once and then shared: Load("AudioClips/hit_1"). Throws a DataError.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // <path>_1, <path>_2 and so on, as many as there are; the path itself for a sound without variants.
    static std::vector<std::shared_ptr<AudioClip>> LoadVariants(const std::string& path);

    float Length() const { return recipe.Length(); }
};

// Throws a DataError for a field that is missing or out of range.
SoundRecipe ReadSoundRecipe(const Json& json);

}  // namespace engine
