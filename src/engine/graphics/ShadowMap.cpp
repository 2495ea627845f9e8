#include "engine/graphics/ShadowMap.h"

#include "engine/graphics/Bands.h"
#include "engine/graphics/Noise.h"
#include "engine/graphics/Raster.h"

namespace engine {
namespace {

constexpr float finestTexelsPerUnit = 16;
constexpr int mostTexels = 1600;
constexpr float margin = 4;            // leaves the border clear, because it repeats beyond the map
constexpr float lowestCaster = 0.14f;  // paving and paths lie below this
constexpr float gloomCell = 0.35f;
constexpr float footHeight = 0.3f;   // whatever crosses this height darkens the ground round it
constexpr float gentleSlope = 0.8f;  // the cosine from which a face is a hillside, and has no foot

// One byte a texel.
struct Plane {
    explicit Plane(glm::ivec2 size) : size(size), texels(static_cast<std::size_t>(size.x) * size.y) {}

    std::uint8_t& At(int x, int y) { return texels[static_cast<std::size_t>(y) * size.x + x]; }

    glm::ivec2 size;
    std::vector<std::uint8_t> texels;
};

// Replaces each texel by combine(before, itself, after), along the rows and then along the columns.
template <class Combine>
void Filter(Plane& plane, Combine combine) {
    for (const std::size_t step : {std::size_t{1}, static_cast<std::size_t>(plane.size.x)}) {
        const std::vector<std::uint8_t> source = plane.texels;
        const std::size_t count = source.size() > 2 * step ? source.size() - 2 * step : 0;
        ForEachBand(static_cast<int>(count), [&](int first, int end) {
            for (std::size_t i = step + first; i < step + end; ++i) {
                plane.texels[i] = static_cast<std::uint8_t>(combine(source[i - step], source[i], source[i + step]));
            }
        });
    }
}

void Blur(Plane& plane) {
    Filter(plane, [](int before, int here, int after) { return (before + here + after) / 3; });
}

Plane CasterHeights(std::span<const Vec3> casters, const Mat4& worldToMap, glm::ivec2 size) {
    Plane heights(size);
    // Each band of rows takes every triangle in turn, and keeps to its own rows.
    ForEachBand(size.y, [&](int top, int bottom) {
        for (std::size_t first = 0; first + 2 < casters.size(); first += 3) {
            std::array<Vec2, 3> corners;
            Vec3 cornerHeights;
            for (int i = 0; i < 3; ++i) {
                const Vec3 mapped = worldToMap * Vec4(casters[first + i], 1);
                corners[i] = Vec2(mapped) * Vec2(size);
                cornerHeights[i] = mapped.z;
            }
            if (glm::all(glm::lessThan(cornerHeights, Vec3(lowestCaster)))) continue;
            const float lowest = std::min({corners[0].y, corners[1].y, corners[2].y});
            const float highest = std::max({corners[0].y, corners[1].y, corners[2].y});
            if (highest < static_cast<float>(top) - 1 || lowest > static_cast<float>(bottom) + 1) continue;
            ForEachCoveredPixel(
                corners, size,
                [&](int x, int y, Vec3 weights) {
                    const float height = glm::dot(weights, cornerHeights);
                    if (height > 0) heights.At(x, y) = std::max(heights.At(x, y), ToByte(height / ShadowMap::tallest));
                },
                top, bottom);
        }
    });
    return heights;
}

// Marks, on a coarse grid, the lines along which the casters pass through the height of a foot, and spreads them.
Texture Gloom(std::span<const Vec3> casters, Vec3 origin, Vec2 area) {
    Plane marks(glm::ivec2(area / gloomCell));
    const float level = origin.y + footHeight;
    for (std::size_t first = 0; first + 2 < casters.size(); first += 3) {
        const Vec3 normal = glm::cross(casters[first + 1] - casters[first], casters[first + 2] - casters[first]);
        if (std::abs(normal.y) > gentleSlope * glm::length(normal)) continue;
        std::array<Vec2, 2> ends;
        int found = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec3 from = casters[first + i];
            const Vec3 to = casters[first + (i + 1) % 3];
            if ((from.y < level) == (to.y < level)) continue;
            const Vec3 crossing = glm::mix(from, to, (level - from.y) / (to.y - from.y)) - origin;
            ends[found++] = Vec2(crossing.x, crossing.z) / area * Vec2(marks.size);
        }
        if (found < 2) continue;
        const int steps = static_cast<int>(glm::distance(ends[0], ends[1])) + 1;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = glm::mix(ends[0], ends[1], static_cast<float>(step) / steps);
            const glm::ivec2 cell = glm::clamp(glm::ivec2(point), glm::ivec2(0), marks.size - 1);
            marks.At(cell.x, cell.y) = 255;
        }
    }
    Blur(marks);
    Blur(marks);
    Texture gloom(marks.size.x, marks.size.y);
    for (std::size_t i = 0; i < marks.texels.size(); ++i) gloom.Pixels()[i].b = std::min(2 * marks.texels[i], 255);
    return gloom;
}

// Noise, which the shader cuts into patches. The tile is laid mirrored, so that it has no seams.
class Grain {
public:
    explicit Grain(float texelsPerUnit) : tile(glm::ivec2(tileSize)) {
        ForEachBand(tileSize, [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y) {
                for (int x = 0; x < tileSize; ++x) {
                    tile.At(x, y) = ToByte(Noise(Vec2(x, y) / texelsPerUnit * 0.55f, 3));
                }
            }
        });
    }

    std::uint8_t At(int x, int y) { return tile.At(Mirrored(x), Mirrored(y)); }

private:
    static constexpr int tileSize = 384;

    static int Mirrored(int texel) { return std::abs(texel % (2 * tileSize - 2) - (tileSize - 1)); }

    Plane tile;
};

}  // namespace

ShadowMap BakeShadows(std::span<const Vec3> casters, const Extent& ground, float groundLevel, Vec3 sunDirection) {
    const Vec3 origin(ground.min.x - margin, groundLevel, ground.min.z - margin);
    const Vec2 area = Vec2(ground.Size().x, ground.Size().z) + 2 * margin;
    const float texelsPerUnit = std::min(finestTexelsPerUnit, mostTexels / std::max(area.x, area.y));
    const glm::ivec2 size = glm::max(glm::ivec2(area * texelsPerUnit), 1);
    const Vec2 slant = Vec2(sunDirection.x, sunDirection.z) / std::max(-sunDirection.y, 0.1f) / area;

    ShadowMap map{Texture(size.x, size.y),
                  Mat4(Vec4(1 / area.x, 0, 0, 0), Vec4(slant, 1, 0), Vec4(0, 1 / area.y, 0, 0), Vec4(0, 0, 0, 1))};
    map.worldToMap[3] = map.worldToMap * Vec4(-origin, 1);

    Plane heights = CasterHeights(casters, map.worldToMap, size);
    Plane cover = heights;
    for (std::uint8_t& texel : cover.texels) texel = texel > 0 ? 255 : 0;
    // The heights grow into the empty texels as far as the cover is blurred. Raising others would shade lit walls.
    for (int pass = 0; pass < 2; ++pass) {
        Blur(cover);
        Filter(heights, [](int before, int here, int after) { return here > 0 ? here : std::max(before, after); });
    }

    const Texture gloom = Gloom(casters, origin, area);
    Grain grain(texelsPerUnit);
    ForEachBand(size.y, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
                const bool gloomy = gloom.At(uv.x * gloom.Width(), uv.y * gloom.Height()).b > 0;
                map.texture.At(x, y) = {cover.At(x, y), heights.At(x, y), ToByte(gloomy ? gloom.Sample(uv).b : 0),
                                        grain.At(x, y)};
            }
        }
    });
    return map;
}

}  // namespace engine
