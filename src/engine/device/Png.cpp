/*
 * Converts a picture to 24-bit colour in an SDL surface and has SDL_image write it as a PNG into a
 * string sized beforehand. A failure at any step ends in one exception.
 */
#include "engine/device/Png.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace engine {

std::string EncodePng(const Texture& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);

    // Room for a picture that does not compress at all.
    constexpr std::size_t headerRoom = 4096;
    // The pixels count four bytes each although three are stored, and each row adds one byte for
    // PNG's filter type. A picture of 100 by 100 gets 40000 + 100 + 4096 = 44196 bytes.
    std::string bytes(picture.Pixels().size_bytes() + height + headerRoom, '\0');
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);

    if (!surface || !file ||
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(), width * sizeof(Color32),
                          SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG_RW(surface.get(), file.get(), 0) != 0) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
    }
    // The write position is the length of the file. The stream is still open to be asked, because
    // the 0 given to IMG_SavePNG_RW tells it not to close it.
    bytes.resize(SDL_RWtell(file.get()));
    return bytes;
}

}  // namespace engine
