#pragma once

#include "engine/device/gui/GuiAtlas.h"
#include "engine/device/gui/GuiBatch.h"
#include "engine/gui/GuiView.h"

namespace engine {

// Puts the quads of one element into the batch. It works in the pixels that the element's pictures are painted at:
// the window's own while the element is at rest, so that texels fall on pixels, and a nearby step while it is being
// scaled, so that an animation does not paint a picture for every frame.
class GuiPen {
public:
    std::vector<HalfPlane> edges;  // on the screen; everything is cut to them
    bool grey;
    bool additive = false;

    GuiPen(GuiBatch& batch, const AtlasRegion& white, const GuiElement& element, const ClipRegion& clip);

    // Pixels to a unit of the element.
    float Scale() const { return scale; }
    // The element's rectangle.
    Rect Area() const { return area; }
    HalfPlane OnScreen(const HalfPlane& side) const { return toScreen.Apply(side); }
    // The nearest corner of a window pixel, while the element is at rest.
    Vec2 Snap(Vec2 point) const;
    // A snapped rectangle of that size in the middle of the element.
    Rect Centered(Vec2 size) const;
    // A colour of the element as it must be blended.
    Vec4 Ink(Color color) const;

    // The part of a picture, in its pixels from the bottom left, stretched over a rectangle.
    void Picture(const Rect& rect, const AtlasRegion& region, const Rect& part, Vec4 ink);
    void Flat(const Rect& rect, Vec4 bottomInk, Vec4 topInk);

private:
    bool IsLarge(const Rect& rect) const;
    void Quad(const Rect& rect, const Rect& uv, Vec4 bottomInk, Vec4 topInk, GuiMaterial material);

    GuiBatch& batch;
    const AtlasRegion& white;
    Appearance appearance;
    float scale;
    Rect area;
    Affine2 toScreen;
    bool atRest;
};

}  // namespace engine
