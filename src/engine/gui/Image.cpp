/*
 * Fits an image's rectangle to its sprite and tells whether the image hides all that lies behind
 * it. Views leave out what is under an opaque graphic that fills the window, so doubtful cases
 * answer false.
 */
#include "engine/gui/Image.h"

namespace engine {

void Image::SetNativeSize() {
    const Vec2 size = sprite.NativeSize();
    if (size.x > 0 && size.y > 0) GetRect().SetSize(size);
}

bool Image::IsOpaque() const {
    if (color.a < 1 || material == ImageMaterial::Additive || fillMethod != FillMethod::None) return false;
    const auto* box = sprite.As<RoundedBox>();
    // Without a sprite the image is a solid rectangle; a picture counts only by its `opaque`
    // promise.
    if (!box) return !sprite || opaque;
    const bool plain = box->radius == 0 && box->border == 0 && box->lip == 0 && box->feather == 0;
    return plain && box->fill.a >= 1 && box->fillBottom.value_or(box->fill).a >= 1;
}

}  // namespace engine
