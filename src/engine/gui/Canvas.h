#pragma once

#include <optional>

#include "engine/gui/Widget.h"

namespace engine {

class Camera;

// How many window pixels a unit of the canvas on the same object takes. A canvas without one has these defaults.
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 defaultResolution{1920, 1080};

    Vec2 referenceResolution = defaultResolution;

    // 0 matches the width and 1 the height. Unset, it is whichever keeps the whole reference on the screen.
    std::optional<float> MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(std::optional<float> value);
    float ScaleFactor() const;

private:
    std::optional<float> match;
};

enum class CanvasMode {
    Screen,  // fills the window
    // Pinned to its object's place in the world, over the 3D view and under every screen canvas. It faces the player
    // and its units are as large as a screen canvas's, whatever its distance, rotation and scale.
    World,
};

// The root of a GUI. One inside another is an ordinary rectangle of it, but is drawn and touched by its own order.
class Canvas final : public Widget {
public:
    const CanvasMode mode;
    int sortingOrder = 0;     // higher is on top; equals keep the order of the hierarchy
    Ref<Camera> worldCamera;  // the main camera when unset

    explicit Canvas(CanvasMode mode = CanvasMode::Screen) : mode(mode) {}

    // The outermost canvas at or above an object; null when there is none.
    static Canvas* RootOf(const Object& element);

    // Window pixels to a unit, as the outermost canvas has it.
    float ScaleFactor() const;
    // Makes an outermost screen canvas as large as the window.
    void UpdateLayout() override;

private:
    void OnCreate() override { UpdateLayout(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
