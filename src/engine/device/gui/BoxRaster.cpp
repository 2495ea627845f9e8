/*
 * Computes the pixels of a rounded box from their signed distance to its outline. The constructor
 * turns the measures into pixels, adds a margin for the shadow and, where the box is large enough,
 * shrinks it to its corners plus a short straight run. Paint and MiddleAt both go through
 * PremultipliedAt, which lays border, feather and shadow around the colour from FaceAt. Points are
 * in pixels from the box's bottom left corner, with y upward.
 */
#include "engine/device/gui/BoxRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/device/gui/Premultiplied.h"

namespace engine {
namespace {

constexpr int straightRun = 4;       // pixels left between the slices
constexpr int gradientRunStep = 32;  // a gradient is painted nearly whole, in steps that let like boxes share it
constexpr float glossInset = 0.25f;  // of the gloss's height

// A ramp one pixel wide, centred on the edge: 1 at half a pixel inside, 0.5 on the edge, 0 at half
// a pixel outside.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Vec4 Over(Vec4 top, Vec4 under) { return top + under * (1 - top.a); }

RoundedBox InPixels(RoundedBox box, Vec2 shownSize, float scale) {
    for (float* measure : {&box.radius, &box.gloss, &box.shadowDrop, &box.shadowBlur, &box.feather}) *measure *= scale;
    // Whole pixels keep these bands crisp.
    for (float* band : {&box.border, &box.lip}) *band = *band > 0 ? std::max(std::round(*band * scale), 1.0f) : 0;
    box.radius = std::min(box.radius, std::min(shownSize.x, shownSize.y) / 2);
    return box;
}

}  // namespace

BoxRaster::BoxRaster(const RoundedBox& source, Vec2 shownSize, float scale)
    : box(InPixels(source, glm::round(shownSize), scale)), size(glm::max(glm::round(shownSize), 1.0f)) {
    // The extra pixel holds the soft edge. A blur of 4 with a drop of 3 gives 5 at the sides and 8
    // at the bottom.
    margin = Insets::All(std::ceil(box.shadowBlur) + 1);
    margin.bottom += std::ceil(box.shadowDrop);

    const float rim = std::max({box.radius, box.border + box.gloss * glossInset, box.feather, box.shadowBlur});
    const float side = std::ceil(rim) + 1;
    const float top = std::ceil(std::max(rim + box.shadowDrop, box.border + box.gloss * (1 + glossInset))) + 1;
    const float bottom = side + box.lip;

    // With a radius of 10 and nothing else, side is 11 and narrowest 26, so a box 200 wide is
    // painted 26 wide. A box below narrowest keeps its width, and its side slices stay 0.
    const int narrowest = static_cast<int>(2 * side) + straightRun;
    if (size.x >= narrowest) {
        size.x = narrowest;
        slices.left = slices.right = side + margin.left;
    }
    const int lowest = static_cast<int>(top + bottom) + straightRun;
    if (size.y >= lowest) {
        // With lowest at 30, gradient boxes from 94 to 125 high are all painted 94 high.
        size.y = box.fillBottom ? size.y - (size.y - lowest) % gradientRunStep : lowest;
        slices.top = top + margin.top;
        slices.bottom = bottom + margin.bottom;
    }
}

Texture BoxRaster::Paint() const {
    const glm::ivec2 whole = size + glm::ivec2(margin.Total());
    Texture texture(whole.x, whole.y);
    for (int y = 0; y < whole.y; ++y) {
        // The halves mirror each other; rounding up includes the middle column of an odd width.
        for (int x = 0; x < (whole.x + 1) / 2; ++x) {
            const Vec2 point = Vec2(x, whole.y - 1 - y) + 0.5f - Vec2(margin.left, margin.bottom);
            texture.At(x, y) = texture.At(whole.x - 1 - x, y) = Pack(PremultipliedAt(point));
        }
    }
    return texture;
}

Vec4 BoxRaster::MiddleAt(float height) const {
    return PremultipliedAt({static_cast<float>(size.x) / 2, height - margin.bottom});
}

Vec4 BoxRaster::PremultipliedAt(Vec2 point) const {
    const float edge = Distance(point, 0, box.radius);
    Vec4 color = FaceAt(point);
    if (box.border > 0) color = glm::mix(Premultiplied(box.borderColor), color, Coverage(edge + box.border));
    if (box.feather > 0) color *= glm::smoothstep(0.0f, box.feather, -edge);

    Vec4 shadow{0};
    if (box.shadowDrop > 0 || box.shadowBlur > 0) {
        // Smoothstep needs two different bounds, so a shadow without blur still fades over one
        // pixel.
        const float blur = std::max(box.shadowBlur, 0.5f);
        const float distance = Distance(point + Vec2(0, box.shadowDrop), 0, box.radius);
        shadow = Premultiplied(box.shadowColor) * (1 - glm::smoothstep(-blur, blur, distance));
    }
    // Mixed, not layered: the shadow must not show through a translucent face.
    return glm::mix(shadow, color, Coverage(edge));
}

Vec4 BoxRaster::FaceAt(Vec2 point) const {
    const float innerRadius = std::max(box.radius - box.border, 0.0f);
    const float height = point.y / static_cast<float>(size.y);
    Vec4 color = glm::mix(Premultiplied(box.fillBottom.value_or(box.fill)), Premultiplied(box.fill), height);
    if (box.gloss > 0) {
        const float inset = box.gloss * glossInset;
        // A height of 40, border 2 and gloss 8 give an inset of 2 and a band from 28 to 36.
        const float bandBottom = static_cast<float>(size.y) - box.border - inset - box.gloss;
        const float within = Distance(point, box.border + inset, std::max(innerRadius - inset, 0.0f));
        const float strength = Coverage(within) * Coverage(bandBottom - point.y);
        color = Over(Premultiplied(box.glossColor) * strength, color);
    }
    if (box.lip > 0) {
        // Tests the point against the inner shape raised by the lip; what falls below that shape
        // takes the lip's colour. Border 2 and lip 3 show the lip from 2 to 5, since
        // PremultipliedAt mixes the border in afterwards.
        const float face = Distance(point - Vec2(0, box.lip), box.border, innerRadius);
        const bool lowerHalf = point.y < static_cast<float>(size.y) / 2 + box.lip;
        if (lowerHalf) color = glm::mix(Premultiplied(box.lipColor), color, Coverage(face));
    }
    return color;
}

// Signed, negative inside.
float BoxRaster::Distance(Vec2 point, float inset, float cornerRadius) const {
    const Vec2 center = Vec2(size) / 2.0f;
    // Measured from the centre of the corner's circle. In a 40 by 20 box with radius 5 and no
    // inset, the middle gives (-15, -5), and so a distance of -10.
    const Vec2 beyond = glm::abs(point - center) - center + inset + cornerRadius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
}

}  // namespace engine
