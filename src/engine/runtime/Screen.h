#pragma once

#include "engine/runtime/Math.h"

namespace engine {

// What the game knows of its window, and asks of it.
struct Screen {
    // In pixels; the window keeps it up to date. Touches and the GUI use this size.
    glm::ivec2 size{1280, 720};
    // The share of the window's width and height at which the 3D view is drawn.
    float viewScale = 1;
    // 0 is the lowest of three.
    int qualityLevel = 0;

    Vec2 Size() const { return Vec2{size}; }
    float Aspect() const { return Size().x / Size().y; }
    // Asks for a 3D view of that many pixels; it keeps its share of the window when that is resized.
    void SetResolution(glm::ivec2 pixels) {
        viewScale = std::clamp(static_cast<float>(pixels.y) / Size().y, 0.1f, 1.0f);
    }
    glm::ivec2 Resolution() const { return glm::max(glm::ivec2{glm::round(Size() * viewScale)}, 1); }
};

// The current App's.
Screen& GetScreen();

}  // namespace engine
