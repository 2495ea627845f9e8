#pragma once

#include <optional>
#include <unordered_map>

#include "engine/gui/Sprite.h"

namespace engine {

// A sprite that has been looked up: a box, a drawing or a bitmap, or none of them when it is missing.
struct LoadedSprite {
    std::optional<RoundedBox> box;
    std::string svg;
    Texture bitmap;
    Vec2 nativeSize{};

    // The whole number by which a bitmap can be shrunk and still have `pixels`; a drawing takes any size.
    int ShrinkFactor(Vec2 pixels) const;
    // With premultiplied alpha, and in its own proportions at about that many pixels.
    Texture Paint(Vec2 pixels) const;
};

// Reads or paints each sprite once. One that cannot be had is logged as an error, once.
class SpriteLibrary {
public:
    const LoadedSprite& Get(const Sprite& sprite);

private:
    std::unordered_map<std::uint64_t, LoadedSprite> loaded;
};

}  // namespace engine
