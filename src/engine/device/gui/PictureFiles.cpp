/*
 * Decodes SVG and PNG bytes through SDL_image and copies the result into a Texture, passing each
 * surface through TakeSurface, where a failed decoding becomes an empty texture.
 */
#include "engine/device/gui/PictureFiles.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOver(std::string_view bytes) {
    // The stream reads the bytes in place, so they must outlive it. SDL gives a null stream for no
    // bytes, which the callers check.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

}  // namespace

Texture TakeSurface(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Owned from the start, the surface is freed on the early return too.
    const Surface given(surface, SDL_FreeSurface);
    const Surface rgba(given ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba) return {};

    Texture texture(rgba->w, rgba->h);
    // SDL may pad its rows, so both row lengths are passed.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      texture.Pixels().data(), rgba->w * static_cast<int>(sizeof(Color32)));
    return texture;
}

Texture RasterizeSvg(std::string_view document, glm::ivec2 size) {
    const Stream stream = StreamOver(document);
    return stream ? TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)) : Texture();
}

Texture DecodePng(std::string_view bytes) {
    const Stream stream = StreamOver(bytes);
    return stream ? TakeSurface(IMG_LoadPNG_RW(stream.get())) : Texture();
}

}  // namespace engine
