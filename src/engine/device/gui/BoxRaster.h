#pragma once

#include "engine/graphics/Texture.h"
#include "engine/gui/RectLayout.h"
#include "engine/gui/RoundedBox.h"

namespace engine {

// Paints a rounded box as small as it can be painted: straight runs are left for nine-slice drawing to stretch.
class BoxRaster {
public:
    // `shownSize` is in pixels, and `scale` is pixels to a canvas unit.
    BoxRaster(const RoundedBox& box, Vec2 shownSize, float scale);

    // The painted box in pixels, without its margin.
    glm::ivec2 Size() const { return size; }
    // How far the picture reaches beyond the box, in pixels.
    Insets Margin() const { return margin; }
    // The edges of the picture that must not be stretched, in pixels; 0 along an axis that is painted whole.
    Insets Slices() const { return slices; }

    // The picture, with premultiplied alpha.
    Texture Paint() const;
    // The one colour of the picture between its side slices, at a height in pixels above its bottom.
    Vec4 MiddleAt(float height) const;

private:
    Vec4 PremultipliedAt(Vec2 point) const;
    Vec4 FaceAt(Vec2 point) const;
    float Distance(Vec2 point, float inset, float cornerRadius) const;

    RoundedBox box;  // in pixels
    glm::ivec2 size{};
    Insets margin;
    Insets slices;
};

}  // namespace engine
