#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint8_t ToByte(float fraction) {
    // Rounds half away from zero, as std::lround does, but much faster: in double the sum is exact for every float in
    // [0, 255], and truncating it is then the floor. A NaN gives 0, as it did through std::lround. The check below
    // warns of the rounding that a sum in float would make, which cannot happen here.
    const float scaled = std::clamp(fraction, 0.0f, 1.0f) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return scaled >= 0 ? static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5)) : 0;
}

Color32 Pack(const Vec4& rgba) { return {ToByte(rgba.r), ToByte(rgba.g), ToByte(rgba.b), ToByte(rgba.a)}; }

Color32 Pack(Color color) { return Pack(Rgba(color)); }

Vec4 Unpack(Color32 color) { return Vec4(color.r, color.g, color.b, color.a) * (1.0f / 255); }

Texture::Texture(int width, int height, Color32 fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(Index(0, this->height), fill) {}

Texture Texture::Painted(int width, int height, const std::function<Color(Vec2)>& paint) {
    Texture texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture.At(x, y) = Pack(paint((Vec2(x, y) + 0.5f) / Vec2(width, height)));
        }
    }
    return texture;
}

Vec4 Texture::Sample(Vec2 uv) const {
    if (Empty()) return Vec4(0);
    const Vec2 last(width - 1, height - 1);
    const Vec2 point = glm::clamp(uv * Vec2(width, height) - 0.5f, Vec2(0), last);
    const glm::ivec2 low(point);
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(last));
    const Vec2 blend = point - Vec2(low);
    const Vec4 top = glm::mix(Unpack(At(low.x, low.y)), Unpack(At(high.x, low.y)), blend.x);
    const Vec4 bottom = glm::mix(Unpack(At(low.x, high.y)), Unpack(At(high.x, high.y)), blend.x);
    return glm::mix(top, bottom, blend.y);
}

Texture Texture::Downsampled(int factor) const {
    if (factor <= 1) return *this;
    Texture small(width / factor, height / factor);
    const int samples = factor * factor;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Vec4 sum(0);
            for (int sample = 0; sample < samples; ++sample) {
                const Vec4 color = Unpack(At(x * factor + sample % factor, y * factor + sample / factor));
                sum += Vec4(Vec3(color) * color.a, color.a);
            }
            if (sum.a > 0) small.At(x, y) = Pack(Vec4(Vec3(sum) / sum.a, sum.a / samples));
        }
    }
    return small;
}

void Texture::FlipVertically() {
    for (int y = 0; y < height / 2; ++y) {
        const std::span row = Pixels().subspan(Index(0, y), width);
        std::swap_ranges(row.begin(), row.end(), Pixels().subspan(Index(0, height - 1 - y)).begin());
    }
}

}  // namespace engine
