/*
 * Paints the particle sprites by formula into one square texture, and finds the place of a
 * sprite's points in it. Most painters describe a shape by a signed distance, which Inside turns
 * into soft coverage. PaintSpriteAtlas goes from a texture position to a cell and a point in it,
 * and AtlasUv goes the opposite way, so both must agree on the layout, the margin and the flipped
 * y axis.
 */
#include "engine/graphics/SpriteAtlas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int cellsAcross = 4;
constexpr int cellPixels = 128;
constexpr float cellFill = 0.94f;  // the margin keeps filtering from reaching into the next sprite

// Each painter takes a point of the square from (-1, -1) to (1, 1), y up.
struct Ink {
    float alpha;
    float brightness = 1;
};

// Coverage of a shape, from the signed distance to its edge (negative inside).
float Inside(float distance, float softness = 0.025f) { return 1 - glm::smoothstep(-softness, softness, distance); }

// The clamp makes the line end at its two points, which gives strokes round ends. The points must
// differ, as their squared distance is the divisor.
float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const float along = std::clamp(glm::dot(point - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
    return glm::distance(point, glm::mix(from, to, along));
}

// Mirrors the point into the half sector right of the up axis, of a figure with `count` equal arms.
Vec2 Folded(Vec2 point, int count) {
    const float sector = 2 * pi / count;
    // The angle is measured from the up axis. With 4 arms a sector is 90 degrees, so a point at
    // 100 degrees folds to 10.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), sector));
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
}

// After folding, a single edge is left to measure, from the tip to the notch half a sector away.
// The normal points outward, so the inside is negative.
float DistanceToStar(Vec2 point, int tips, float innerRadius) {
    const Vec2 tip(0, 0.95f);
    const Vec2 edge = Vec2(std::sin(pi / tips), std::cos(pi / tips)) * innerRadius - tip;
    return glm::dot(Folded(point, tips) - tip, glm::normalize(Vec2(-edge.y, edge.x)));
}

// A solid shape with a darker edge, which keeps it legible on bright ground.
Ink Edged(float distance) { return {Inside(distance), glm::mix(0.62f, 1.0f, Inside(distance + 0.09f))}; }

Ink Glow(Vec2 point) {
    // Reaches 0 at radius 1 and stays there, so the glow fades out before the sprite's edge.
    const float rest = std::max(1 - glm::dot(point, point), 0.0f);
    return {rest * rest};
}

Ink Disc(Vec2 point) { return {Inside(glm::length(point) - 0.95f)}; }

Ink Ring(Vec2 point) {
    const float radius = glm::length(point);
    // A solid band from 0.88 to 0.96, with a faint haze that fades inward to radius 0.55.
    return {Inside(radius - 0.96f) * std::max(0.55f * glm::smoothstep(0.55f, 0.92f, radius), Inside(0.88f - radius))};
}

Ink Puff(Vec2 point) {
    const auto cloud = [](Vec2 at) {
        float distance = 1;
        // Each lump is a circle: x, y and radius. The smallest distance joins them into one cloud.
        for (const Vec3& lump : {Vec3(0, 0.3f, 0.58f), Vec3(-0.47f, -0.08f, 0.46f), Vec3(0.48f, 0, 0.45f),
                                 Vec3(0.2f, -0.42f, 0.44f), Vec3(-0.22f, -0.42f, 0.4f)}) {
            distance = std::min(distance, glm::distance(at, Vec2(lump)) - lump.z);
        }
        return distance;
    };
    // A copy of the cloud shifted up and to the left marks the bright part, which leaves the lower
    // right edge darker.
    return {Inside(cloud(point), 0.05f), glm::mix(0.84f, 1.0f, Inside(cloud(point - Vec2(-0.14f, 0.22f)), 0.05f))};
}

Ink Spark(Vec2 point) {
    // The square roots bend the sides inward: the shape reaches 0.9 along the axes but only about
    // 0.23 each way on the diagonal.
    const float arms = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
    return {std::max(Inside(arms - 0.95f, 0.06f), 0.45f * Glow(point * 1.4f).alpha)};
}

Ink Star(Vec2 point) { return Edged(DistanceToStar(point, 5, 0.52f)); }

Ink Burst(Vec2 point) {
    const Vec2 turned(point.y, point.x);
    // The larger factor shrinks the second star to about 0.73, and swapping x and y turns its tips
    // away from those of the first.
    return {Inside(std::min(DistanceToStar(point, 5, 0.3f), DistanceToStar(turned * 1.3f, 7, 0.45f)))};
}

Ink Streak(Vec2 point) {
    // Narrows to nothing at both ends and is fuller toward the top: about 0.41 at y = 0.5 against
    // 0.22 at y = -0.5.
    const float halfWidth = 0.42f * (1 - point.y * point.y) * (1 + 0.6f * point.y);
    return {Inside(std::abs(point.x) - halfWidth, 0.08f) * Inside(std::abs(point.y) - 0.95f)};
}

Ink Flame(Vec2 point) {
    const auto tongue = [](Vec2 at) {
        const float height = std::clamp((at.y + 0.35f) / 1.3f, 0.0f, 1.0f);
        // Below the tongue lies a round base. Its radius equals the tongue's half width at height
        // 0, where the lean is 0 too, so the parts join without a step.
        if (height == 0) return glm::distance(at, Vec2(0, -0.35f)) - 0.58f;
        const float lean = 0.16f * std::sin(height * 5) * height;
        return std::max(std::abs(at.x + lean) - 0.58f * (1 - height * height) * (1 - 0.45f * height), at.y - 0.92f);
    };
    return {Inside(tongue(point), 0.04f), glm::mix(0.82f, 1.0f, Inside(tongue(point * 1.6f + Vec2(0, 0.35f)), 0.1f))};
}

Ink Slash(Vec2 point) {
    const float radius = glm::length(point);
    // Runs from -1 to 1 over 95 degrees to either side of the up axis.
    const float along = std::atan2(point.x, point.y) / glm::radians(95.0f);
    const float thickness = 0.5f * std::max(1 - along * along, 0.0f) * (1 + 0.4f * along);
    // Beyond the ends of the arc there is no thickness to divide by.
    if (thickness <= 0) return {0};
    const float depth = (0.96f - radius) / thickness;
    const float body = std::max(Inside(depth - 0.35f, 0.05f), 0.65f * (1 - glm::smoothstep(0.4f, 1.0f, depth)));
    return {Inside(radius - 0.96f, 0.015f) * body};
}

Ink Swirl(Vec2 point) {
    const float radius = glm::length(point);
    // Splits the turn into three arms, with a value that climbs from 0 to 1 along each.
    const float along = glm::fract(std::atan2(point.x, point.y) * 3 / (2 * pi));
    const float halfWidth = 0.15f * std::sin(pi * along * along);
    // Each arm moves outward from 0.55 to 0.88, comes to a point at both ends, and fades in from
    // its tail.
    return {Inside(std::abs(radius - glm::mix(0.55f, 0.88f, along)) - halfWidth, 0.02f) * std::sqrt(along)};
}

Ink Plus(Vec2 point) { return Edged(DistanceToLine(Folded(point, 4), {0, 0}, {0, 0.62f}) - 0.3f); }

Ink Arrow(Vec2 point) {
    return Edged(DistanceToLine({std::abs(point.x), point.y}, {0, 0.4f}, {0.62f, -0.35f}) - 0.28f);
}

Ink Snowflake(Vec2 point) {
    const Vec2 arm = Folded(point, 6);
    const float stem = DistanceToLine(arm, {0, 0}, {0, 0.85f});
    // One twig is enough, because folding mirrors it to both sides of all six arms.
    return {Inside(std::min(stem, DistanceToLine(arm, {0, 0.42f}, {0.22f, 0.64f})) - 0.085f)};
}

Ink Shard(Vec2 point) {
    // The darker right half makes the flat diamond look like two facets.
    return {Inside(std::abs(point.x) * 1.7f + std::abs(point.y) - 0.95f, 0.04f), point.x > 0 ? 0.78f : 1};
}

Ink Bubble(Vec2 point) {
    const float radius = glm::length(point);
    const float skin = 0.14f + 0.76f * glm::smoothstep(0.6f, 0.95f, radius);
    return {Inside(radius - 0.95f) * std::max(skin, Inside(glm::distance(point, Vec2(-0.36f, 0.42f)) - 0.16f))};
}

// In the order of ParticleSprite.
constexpr std::array<Ink (*)(Vec2), cellsAcross * cellsAcross> painters{
    Glow, Disc, Ring, Puff, Spark, Star, Burst, Streak, Flame, Slash, Swirl, Plus, Arrow, Snowflake, Shard, Bubble};

}  // namespace

Texture PaintSpriteAtlas() {
    return Texture::Painted(cellsAcross * cellPixels, cellsAcross * cellPixels, [](Vec2 uv) {
        const glm::ivec2 cell(uv * static_cast<float>(cellsAcross));
        // The y axis is flipped, since v runs downward. Dividing by the fill takes the cell's edge
        // to about 1.06, which leaves a margin of nearly 4 pixels round the sprite.
        const Vec2 point = (uv * static_cast<float>(cellsAcross) - Vec2(cell) - 0.5f) * Vec2(2, -2) / cellFill;
        const Ink ink = painters[cell.y * cellsAcross + cell.x](point);
        const float level = ink.alpha * ink.brightness;
        // The colour is already multiplied by alpha.
        return Color{level, level, level, ink.alpha};
    });
}

Vec2 AtlasUv(ParticleSprite sprite, Vec2 point) {
    const int index = static_cast<int>(sprite);
    const Vec2 cell(index % cellsAcross, index / cellsAcross);
    // Sprite 6 sits in column 2 of row 1, so its centre comes out at (0.625, 0.375).
    return (cell + 0.5f + point * Vec2(0.5f, -0.5f) * cellFill) / static_cast<float>(cellsAcross);
}

}  // namespace engine
