#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

// A colour as it is stored in images and vertices: one byte a channel, alpha not premultiplied.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

std::uint8_t ToByte(float fraction);
Color32 Pack(const Vec4& rgba);
Color32 Pack(Color color);
Vec4 Unpack(Color32 color);

inline Vec4 Rgba(Color color) { return {color.r, color.g, color.b, color.a}; }

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// An RGBA image in main memory. Rows run from the top down, as in a picture file.
class Texture {
public:
    Texture() = default;
    Texture(int width, int height, Color32 fill = {});

    // Asks `paint` for the colour at the centre of every pixel; (0, 0) is the top left corner, (1, 1) the bottom right.
    static Texture Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return pixels.empty(); }
    std::span<const Color32> Pixels() const { return pixels; }
    std::span<Color32> Pixels() { return pixels; }
    Color32 At(int x, int y) const { return pixels[Index(x, y)]; }
    Color32& At(int x, int y) { return pixels[Index(x, y)]; }

    // The colour at uv, blended between the four nearest pixels. Beyond the image its edge goes on.
    Vec4 Sample(Vec2 uv) const;
    // A copy `factor` times smaller each way. Transparent pixels do not darken their neighbours.
    Texture Downsampled(int factor) const;
    void FlipVertically();

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// A texture that is not painted until it is first drawn. Sources of one name share one texture.
struct TextureSource {
    std::string name;
    std::function<Texture()> paint;
    Vec2 size{};  // in pixels, when known before painting; else it takes a painting to learn it
};

}  // namespace engine
