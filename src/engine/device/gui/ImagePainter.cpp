/*
 * Paints an image by cutting it to the shown part of its fill and then choosing a way to lay its
 * sprite over the element: a flat fill, a box, nine slices or a fitted picture. Pictures come from
 * the atlas and are painted only when their key is not there yet. The fill works through the pen's
 * edges, so the ways of painting need to know nothing of it.
 */
#include "engine/device/gui/ImagePainter.h"

#include <array>

#include "engine/device/gui/BoxRaster.h"

namespace engine {
namespace {

// Atlas keys hold whole numbers, so a scale of 1.5 is kept as 1536.
constexpr float scaleKeySteps = 1024;

using Sector = std::vector<HalfPlane>;

// The convex parts of a rectangle that an image's fill shows.
std::vector<Sector> FilledSectors(const Image& image, const Rect& area) {
    const float amount = image.fillMethod == FillMethod::None ? 1 : image.fillAmount;
    // Put this way round, the test also turns away an amount that is not a number.
    if (!(amount > 0)) return {};
    // One sector without sides cuts nothing off, whereas an empty list would paint nothing.
    if (amount >= 1) return {Sector()};

    const float sense = image.fillReversed ? -1 : 1;
    if (image.fillMethod != FillMethod::Radial) {
        const Vec2 direction = (image.fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * sense;
        // At 0.25 from the left, the line lies a quarter of the width left of the centre and keeps
        // what is to its left. Reversed, both the line and the kept side are mirrored.
        return {Sector{{area.Center() + direction * area.Size() * (amount - 0.5f), -direction}}};
    }
    // What lies further round than an angle from the top, for half a turn.
    const auto beyond = [&](float angle) {
        return HalfPlane{area.Center(), {std::cos(angle) * sense, -std::sin(angle)}};
    };
    // The half turn that begins half a turn past the end is the one that lies before the end.
    const HalfPlane beforeEnd = beyond(2 * pi * amount + pi);
    if (amount <= 0.5f) return {Sector{beyond(0), beforeEnd}};
    // More than half a turn is not convex, so it takes two sectors. At 0.75 these are the right
    // half and the lower left quarter.
    return {Sector{beyond(0)}, Sector{beyond(pi), beforeEnd}};
}

// The four lines each way that cut a rectangle in nine. Edges too wide for it are narrowed alike.
struct NineGrid {
    NineGrid(const Rect& rect, Insets edges) {
        // Edges of 12 and 8 in a width of 10 are halved to 6 and 4, so the inner lines meet and do
        // not cross. The lower bound of 1 avoids a division by zero when there are no edges.
        const Vec2 squeeze = glm::min(rect.Size() / glm::max(edges.Total(), 1.0f), 1.0f);
        lines = {rect.min, rect.min + Vec2(edges.left, edges.bottom) * squeeze,
                 rect.max - Vec2(edges.right, edges.top) * squeeze, rect.max};
    }
    Rect Cell(int column, int row) const {
        return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    }

    std::array<Vec2, 4> lines;
};

void PaintNine(GuiPen& pen, const NineGrid& target, const AtlasRegion& region, const NineGrid& source, Vec4 ink,
               bool withMiddle) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (withMiddle || row != 1 || column != 1)
                pen.Picture(target.Cell(column, row), region, source.Cell(column, row), ink);
        }
    }
}

Insets Scaled(Insets insets, float factor) {
    return {insets.left * factor, insets.top * factor, insets.right * factor, insets.bottom * factor};
}

// Each corner is snapped by itself, so rectangles that share a side still share it afterwards,
// though a size may change by a pixel.
Rect SnappedArea(const GuiPen& pen) { return {pen.Snap(pen.Area().min), pen.Snap(pen.Area().max)}; }

}  // namespace

void ImagePainter::Paint(const Image& image, GuiPen& pen) {
    if (pen.Area().IsEmpty()) return;
    pen.grey |= image.material == ImageMaterial::Grey;
    pen.additive = image.material == ImageMaterial::Additive;
    // The mask's edges stay in front; each sector's sides are added behind them and dropped again
    // before the next.
    const size_t maskEdges = pen.edges.size();
    for (const Sector& sector : FilledSectors(image, pen.Area())) {
        for (const HalfPlane& side : sector) pen.edges.push_back(pen.OnScreen(side));
        PaintWhole(image, pen);
        pen.edges.resize(maskEdges);
    }
}

void ImagePainter::PaintWhole(const Image& image, GuiPen& pen) {
    if (!image.sprite) return pen.Flat(SnappedArea(pen), pen.Ink(image.color), pen.Ink(image.color));
    const LoadedSprite& sprite = sprites.Get(image.sprite);
    // Boxes go first because their native size stays 0, which the next line takes for a missing
    // sprite.
    if (sprite.box) return PaintBox(image, *sprite.box, pen);
    if (sprite.nativeSize.x <= 0 || sprite.nativeSize.y <= 0) return;
    if (image.slices != Insets()) return PaintSliced(image, sprite, pen);
    PaintFitted(image, sprite, pen);
}

void ImagePainter::PaintBox(const Image& image, const RoundedBox& box, GuiPen& pen) {
    // A square box must meet its neighbours; a round one must keep its shape as it moves.
    const Rect body = box.radius == 0 ? SnappedArea(pen) : pen.Centered(glm::round(pen.Area().Size()));
    if (body.Width() < 0.5f || body.Height() < 0.5f) return;
    const BoxRaster raster(box, body.Size(), pen.Scale());
    // Colour is not in the key: the ink tints the picture as it is drawn, so boxes that differ
    // only in colour share one.
    const AtlasKey key{image.sprite.Id(), {raster.Size(), pen.Scale() * scaleKeySteps}};
    const AtlasRegion& region = atlas.Get(key, [&] { return AtlasPicture{raster.Paint()}; });

    const Insets margin = raster.Margin();
    const Insets slices = raster.Slices();
    // The picture includes a margin around the body, so the target is grown by the same amount.
    const NineGrid target({body.min - Vec2(margin.left, margin.bottom), body.max + Vec2(margin.right, margin.top)},
                          slices);
    const NineGrid source({{}, region.size}, slices);
    const Vec4 ink = pen.Ink(image.color);
    const bool plainMiddle = slices.left > 0 && slices.top > 0;
    PaintNine(pen, target, region, source, ink, !plainMiddle);
    if (!plainMiddle) return;
    const Rect middle = source.Cell(1, 1);
    // The middle is a plain blend between two colours, taken at the heights where the middle cell
    // begins and ends, so that it joins the cells around it.
    pen.Flat(target.Cell(1, 1), raster.MiddleAt(middle.min.y) * ink, raster.MiddleAt(middle.max.y) * ink);
}

void ImagePainter::PaintSliced(const Image& image, const LoadedSprite& sprite, GuiPen& pen) {
    const AtlasRegion& region = RegionOf(image, sprite, sprite.nativeSize * pen.Scale());
    // Slices are in native units. If a sprite 64 wide has a picture 128 wide, a slice of 10 cuts
    // it at 20 texels, while on the target it measures 10 times the pen's scale.
    const NineGrid source({{}, region.size}, Scaled(image.slices, region.size.x / sprite.nativeSize.x));
    PaintNine(pen, NineGrid(SnappedArea(pen), Scaled(image.slices, pen.Scale())), region, source, pen.Ink(image.color),
              true);
}

void ImagePainter::PaintFitted(const Image& image, const LoadedSprite& sprite, GuiPen& pen) {
    const Vec2 ratio = pen.Area().Size() / sprite.nativeSize;
    const bool contained = image.fit == ImageFit::Contain;
    // For a sprite of 50 by 50 in an area of 200 by 100, Contain gives 100 by 100 and the other
    // fits 200 by 200, enough detail for the longer stretch.
    const Vec2 pixels = sprite.nativeSize * (contained ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    const AtlasRegion& region = RegionOf(image, sprite, pixels);

    Rect part{{}, region.size};
    if (image.fit == ImageFit::Cover) {
        // In that example Cover leaves out a quarter of the picture at the top and at the bottom.
        // The share is applied to the region's size, as a bitmap's picture may be larger than the
        // pixels asked for.
        const Vec2 cropped = region.size * (1.0f - pen.Area().Size() / pixels) / 2.0f;
        part = {cropped, region.size - cropped};
    }
    pen.Picture(contained ? pen.Centered(glm::round(pixels)) : SnappedArea(pen), region, part, pen.Ink(image.color));
}

const AtlasRegion& ImagePainter::RegionOf(const Image& image, const LoadedSprite& sprite, Vec2 pixels) {
    pixels = glm::round(pixels);
    // A bitmap is keyed by its shrink factor, so one of 256 pixels shown at 100 and at 120 uses
    // the same half-size picture. A drawing is keyed by its exact size.
    const glm::ivec3 measures = sprite.svg.empty() ? glm::ivec3(sprite.ShrinkFactor(pixels)) : glm::ivec3(pixels, 0);
    return atlas.Get({image.sprite.Id(), measures}, [&] { return AtlasPicture{sprite.Paint(pixels)}; });
}

}  // namespace engine
