/*
 * Passes a capture request to the installed ScreenReader, or returns nothing when there is none.
 */
#include "engine/graphics/ScreenCapture.h"

#include "engine/runtime/Slot.h"

namespace engine {

std::optional<std::string> CaptureScreenPng(int width, int height) {
    ScreenReader* reader = FindSlot<ScreenReader>();
    return reader ? reader->ReadPng(width, height) : std::nullopt;
}

}  // namespace engine
