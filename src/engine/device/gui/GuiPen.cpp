/*
 * Turns rectangles measured in an element's painting pixels into quads on the screen. The
 * constructor picks the painting scale and divides it out of the element's transform, so that
 * callers count in texels while corners still land where the element is. Picture and Flat each
 * choose a material and end in Quad, which hands the corners to the batch with the edges of that
 * moment. Callers therefore set edges and grey before drawing, and additive before asking for an
 * ink.
 */
#include "engine/device/gui/GuiPen.h"

#include "engine/device/gui/Premultiplied.h"

namespace engine {
namespace {

constexpr float tolerance = 1e-4f;
constexpr float designStep = 0.05f;            // a scale that is a multiple of this was set by hand, and will stay
constexpr float largestUnpaintedZoom = 1.15f;  // covers the punch of a button
// From this many pixels on, a cheaper way of filling a quad is worth a draw call of its own.
constexpr float largeArea = 20000;
constexpr Vec3 luminance{0.30f, 0.59f, 0.11f};

// A zoom of 1.3 is a multiple of the step and is painted as it is. One of 1.07 keeps the canvas
// scale, and 1.33 goes up to the next power of two, 2, so that the picture is shrunk on the
// screen, not enlarged.
float PaintingScale(const GuiElement& element) {
    const Affine2& toScreen = element.toScreen;
    const float zoom = std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)) / element.canvasScale;
    const float designed = std::max(std::round(zoom / designStep), 1.0f) * designStep;
    if (std::abs(zoom - designed) < tolerance) return element.canvasScale * designed;
    if (zoom > 1 && zoom < largestUnpaintedZoom) return element.canvasScale;
    return element.canvasScale * std::exp2(std::ceil(std::log2(zoom)));
}

Vec4 Greyed(Vec4 ink) { return {Vec3(glm::dot(Vec3(ink), luminance)), ink.a}; }

}  // namespace

GuiPen::GuiPen(GuiBatch& batch, const AtlasRegion& white, const GuiElement& element, const ClipRegion& clip)
    : edges(clip.edges),
      grey(element.appearance.grey),
      batch(batch),
      white(white),
      appearance(element.appearance),
      scale(PaintingScale(element)),
      area{element.rect.min * scale, element.rect.max * scale},
      toScreen{element.toScreen.origin, element.toScreen.xAxis / scale, element.toScreen.yAxis / scale},
      atRest(glm::distance(toScreen.xAxis, Vec2(1, 0)) + glm::distance(toScreen.yAxis, Vec2(0, 1)) < tolerance) {}

Vec2 GuiPen::Snap(Vec2 point) const {
    // The rounding is done on the screen and then taken back: with an origin at 10.3, a point at
    // 2.4 becomes 2.7 and lands on 13.
    return atRest ? glm::floor(toScreen.origin + point + 0.5f) - toScreen.origin : point;
}

Rect GuiPen::Centered(Vec2 size) const {
    const Vec2 corner = Snap(area.Center() - size / 2.0f);
    return {corner, corner + size};
}

Vec4 GuiPen::Ink(Color color) const {
    Vec4 ink =
        Premultiplied(glm::clamp(Rgba(color.Shaded(appearance.brightness)), 0.0f, 1.0f)) * Clamp01(appearance.alpha);
    // With no alpha, the blend keeps all that lies beneath and adds the ink to it.
    if (additive) ink.a = 0;
    return ink;
}

void GuiPen::Picture(const Rect& rect, const AtlasRegion& region, const Rect& part, Vec4 ink) {
    if (rect.IsEmpty() || region.size == Vec2(0)) return;
    const auto uvAt = [&](Vec2 pixel) { return glm::mix(region.uvBottomLeft, region.uvTopRight, pixel / region.size); };
    // A quad that wholly covers what is beneath it needs no blending.
    const bool hides = region.opaque && ink.a >= 1 && IsLarge(rect);
    Quad(rect, {uvAt(part.min), uvAt(part.max)}, ink, ink,
         {grey ? GuiShading::Grey : GuiShading::Textured, region.page, !hides});
}

void GuiPen::Flat(const Rect& rect, Vec4 bottomInk, Vec4 topInk) {
    if (rect.IsEmpty() || (bottomInk == Vec4(0) && topInk == Vec4(0))) return;
    const bool hides = std::min(bottomInk.a, topInk.a) >= 1 - tolerance;
    const GuiMaterial material =
        IsLarge(rect) ? GuiMaterial{GuiShading::Flat, 0, !hides} : GuiMaterial{.page = white.page};
    // Grey is worked into the inks here, because Flat does not ask for the Grey shading as Picture
    // does.
    Quad(rect, {white.uvBottomLeft, white.uvTopRight}, grey ? Greyed(bottomInk) : bottomInk,
         grey ? Greyed(topInk) : topInk, material);
}

bool GuiPen::IsLarge(const Rect& rect) const {
    // The determinant turns painting pixels into window pixels; it is negative for a mirrored
    // element.
    return rect.Width() * rect.Height() * std::abs(toScreen.Determinant()) >= largeArea;
}

void GuiPen::Quad(const Rect& rect, const Rect& uv, Vec4 bottomInk, Vec4 topInk, GuiMaterial material) {
    const GuiPoint corners[] = {
        {toScreen.Apply(rect.min), uv.min, bottomInk},
        {toScreen.Apply(Vec2(rect.max.x, rect.min.y)), {uv.max.x, uv.min.y}, bottomInk},
        {toScreen.Apply(rect.max), uv.max, topInk},
        {toScreen.Apply(Vec2(rect.min.x, rect.max.y)), {uv.min.x, uv.max.y}, topInk},
    };
    batch.Add(corners, edges, material);
}

}  // namespace engine
