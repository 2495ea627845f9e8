#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

// The GUI blends colours that are already multiplied by their alpha: they filter without dark fringes, and an alpha
// of 0 adds light with no change of blend state.
inline Vec4 Premultiplied(Vec4 color) { return {Vec3(color) * color.a, color.a}; }
inline Vec4 Premultiplied(Color color) { return Premultiplied(Rgba(color)); }

inline Texture Premultiplied(Texture texture) {
    for (Color32& pixel : texture.Pixels()) {
        const auto scaled = [alpha = pixel.a](int channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return texture;
}

}  // namespace engine
