#pragma once

#include "engine/gui/Sprite.h"
#include "engine/gui/Widget.h"

namespace engine {

// What a picture does when its proportions are not its rectangle's.
enum class ImageFit { Contain, Stretch, Cover };
// Rightward, upward, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class ImageMaterial { Normal, Grey, Additive };

// A sprite tinted by the colour; without a sprite, a rectangle of that colour.
class Image final : public Graphic {
public:
    Sprite sprite;
    ImageFit fit = ImageFit::Contain;
    Insets slices;  // any above 0 make a nine-slice: these edges of the picture keep their native size
    ImageMaterial material = ImageMaterial::Normal;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;       // drawn as if held to 0..1
    bool fillReversed = false;  // leftward, downward, or anticlockwise
    bool opaque = false;        // a promise that the picture hides its whole rectangle: what it covers is not drawn

    // Gives the rectangle the sprite's own size, if it has one.
    void SetNativeSize();
    bool IsOpaque() const override;
};

}  // namespace engine
