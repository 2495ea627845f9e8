#pragma once

#include "engine/device/gui/GuiPen.h"
#include "engine/device/gui/SpriteLibrary.h"
#include "engine/gui/Image.h"

namespace engine {

// Turns images into quads, painting their sprites into the atlas as they are first needed.
class ImagePainter {
public:
    explicit ImagePainter(GuiAtlas& atlas) : atlas(atlas) {}

    void Paint(const Image& image, GuiPen& pen);

private:
    void PaintWhole(const Image& image, GuiPen& pen);
    void PaintBox(const Image& image, const RoundedBox& box, GuiPen& pen);
    void PaintSliced(const Image& image, const LoadedSprite& sprite, GuiPen& pen);
    void PaintFitted(const Image& image, const LoadedSprite& sprite, GuiPen& pen);
    const AtlasRegion& RegionOf(const Image& image, const LoadedSprite& sprite, Vec2 pixels);

    GuiAtlas& atlas;
    SpriteLibrary sprites;
};

}  // namespace engine
