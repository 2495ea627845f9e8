/*
 * Looks sprites up by their id, loads each on first use and paints it at the size asked for:
 * drawings are rasterized afresh, bitmaps only shrunk by whole factors.
 */
#include "engine/device/gui/SpriteLibrary.h"

#include "engine/device/gui/PictureFiles.h"
#include "engine/device/gui/Premultiplied.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

constexpr float largestDrawing = 4094;  // pixels a side

void Load(const Sprite& sprite, LoadedSprite& result) {
    const std::string file = sprite.File();
    if (const auto* box = sprite.As<RoundedBox>()) {
        result.box = *box;
    } else if (file.ends_with(".svg")) {
        result.svg = GetResources().ReadFile(file).value_or("");
        result.nativeSize = sprite.NativeSize();
    } else {
        const auto* painted = sprite.As<TextureSource>();
        result.bitmap = painted ? painted->paint() : DecodePng(GetResources().ReadFile(file).value_or(""));
        result.nativeSize = Vec2(result.bitmap.Width(), result.bitmap.Height());
    }
    const auto* path = sprite.As<std::string>();
    // A native size still at 0 is the sign of failure.
    if (path && result.nativeSize == Vec2(0)) LogError("No such sprite, or it cannot be read: " + *path);
}

}  // namespace

int LoadedSprite::ShrinkFactor(Vec2 pixels) const {
    const Vec2 excess = nativeSize / glm::max(pixels, 1.0f);
    // For 256 by 128 shown at 100 by 40, the ratios are 2.56 and 3.2; the smaller, cut to 2,
    // leaves 128 by 64, enough both ways. Bitmaps are never enlarged here.
    return std::max(static_cast<int>(std::min(excess.x, excess.y)), 1);
}

Texture LoadedSprite::Paint(Vec2 pixels) const {
    if (!svg.empty()) return Premultiplied(RasterizeSvg(svg, glm::clamp(pixels, 1.0f, largestDrawing)));
    return Premultiplied(bitmap.Downsampled(ShrinkFactor(pixels)));
}

const LoadedSprite& SpriteLibrary::Get(const Sprite& sprite) {
    // The entry is made before loading, so a sprite that fails keeps an empty one and is not tried
    // again.
    const auto [entry, isNew] = loaded.try_emplace(sprite.Id());
    LoadedSprite& result = entry->second;
    if (isNew) Guarded([&] { Load(sprite.Resolved(), result); });
    return result;
}

}  // namespace engine
