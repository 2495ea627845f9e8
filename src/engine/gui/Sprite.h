#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/graphics/Texture.h"
#include "engine/gui/RoundedBox.h"

namespace engine {

class Resources;

// Names a picture; cheap to copy. Nothing is read or painted until it is first drawn.
//     image.sprite = "Icons/cup";    image.sprite = RoundedBox{.radius = 24};    image.sprite = TextureSource{...};
// A path means the sprite added there by AddSprite, else assets/<path>.svg, else assets/<path>.png.
class Sprite {
public:
    using Source = std::variant<std::string, RoundedBox, TextureSource>;

    Sprite() = default;
    // An empty path gives no sprite.
    Sprite(std::string path);
    Sprite(const char* path) : Sprite(std::string(path)) {}
    Sprite(const RoundedBox& box);
    Sprite(TextureSource texture);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite& other) const { return id == other.id; }
    // The same for all sprites made from the same path, box or texture name.
    std::uint64_t Id() const { return id; }
    // Null unless it was made from that.
    template <class T>
    const T* As() const {
        return std::get_if<T>(source.get());
    }

    // The sprite that the Resources hold under its path, or else itself.
    Sprite Resolved() const;
    // The asset file of its path, with the extension; empty when there is none.
    std::string File() const;
    bool Exists() const;
    // As its file or its texture gives it, in canvas units. Zero for a box, which has none.
    Vec2 NativeSize() const;

private:
    std::shared_ptr<const Source> source;
    std::uint64_t id = 0;
};

// Gives a path to a picture made by code, such as a portrait.
void AddSprite(Resources& resources, std::string path, Sprite sprite);

}  // namespace engine
