#pragma once

#include "engine/runtime/Math.h"

union SDL_Event;

namespace engine {

class Input;

// The window's size in the points that the mouse is reported in, and in pixels.
struct WindowScale {
    Vec2 points;
    Vec2 pixels;
};

// Passes a touch, mouse, key or text event on, and ignores all others. The left mouse button is one finger.
void FeedInput(const SDL_Event& event, const WindowScale& window, Input& input);

}  // namespace engine
