#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/device/Gl.h"

namespace engine {

// What a picture is of, and the measures at which it was painted.
struct AtlasKey {
    std::uint64_t subject = 0;
    glm::ivec3 measures{};

    bool operator==(const AtlasKey&) const = default;
};

// A picture with premultiplied alpha.
struct AtlasPicture {
    Texture texture;
    Vec2 corner{};  // bottom left, in pixels from its origin: for a letter, the pen
};

struct AtlasRegion {
    int page = 0;
    Vec2 uvBottomLeft{};
    Vec2 uvTopRight{};
    Vec2 size{};  // pixels; zero for an empty picture
    Vec2 corner{};
    bool opaque = false;
};

// The GUI's pictures, packed in rows on a few textures at the size at which they are shown.
class GuiAtlas {
public:
    GuiAtlas();

    // Calls `paint` for an AtlasPicture only if the key is new.
    template <class Paint>
    const AtlasRegion& Get(const AtlasKey& key, Paint paint) {
        const auto known = regions.find(key);
        return known != regions.end() ? known->second : regions[key] = Add(paint());
    }
    const AtlasRegion& White() const { return white; }
    void Bind(int page) const { pages[page].texture.Bind(0); }

    // Between pictures: starts afresh if what has been shown over time has outgrown the memory allowed.
    void Trim();
    // Forgets every picture, as when the window's size has changed: they were painted for the sizes at which it
    // showed them.
    void Reset();

private:
    struct KeyHash {
        size_t operator()(const AtlasKey& key) const;
    };
    struct Row {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        GlTexture texture;
        glm::ivec2 size;
        std::vector<Row> rows;

        std::optional<glm::ivec2> Reserve(glm::ivec2 room);
    };

    AtlasRegion Add(const AtlasPicture& picture);
    // The page, and the top left corner on it.
    std::pair<int, glm::ivec2> Reserve(glm::ivec2 room);

    std::vector<Page> pages;
    std::unordered_map<AtlasKey, AtlasRegion, KeyHash> regions;
    AtlasRegion white;
};

}  // namespace engine
