#pragma once

#include <optional>
#include <string>

namespace engine {

// Whatever can read the window's picture back. The window installs one in the App's slots.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    virtual std::optional<std::string> ReadPng(int width, int height) = 0;
};

// The bytes of an RGB PNG file that shows so many pixels of the window, counted from its bottom left, and is black
// beyond it. Nothing where the App has no window.
std::optional<std::string> CaptureScreenPng(int width, int height);

}  // namespace engine
