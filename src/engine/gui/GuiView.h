#pragma once

#include <span>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/gui/Geometry2D.h"

namespace engine {

// One rectangle of the GUI as it lies on the screen.
struct GuiElement {
    Object* object = nullptr;
    const Graphic* graphic = nullptr;  // null when it has none that is enabled
    Rect rect;                         // in its own space
    Affine2 toScreen;
    Appearance appearance;
    int clip = 0;  // its place in the view's clip regions
    int sortingOrder = 0;
    float canvasScale = 1;
    const Camera* camera = nullptr;  // of a world canvas
};

// The whole GUI at one moment, laid out and listed from back to front. It is good until the scene changes.
class GuiView {
public:
    explicit GuiView(std::span<const Ref<Canvas>> canvases);

    // Leaves out whatever lies under a graphic that hides the whole window.
    std::span<const GuiElement> Visible() const { return std::span(elements).subspan(cover.value_or(0)); }
    // True when nothing of the 3D view shows.
    bool CoversWindow() const { return cover.has_value(); }
    const ClipRegion& ClipOf(const GuiElement& element) const { return clips[element.clip]; }
    // The upright rectangle round what the masks and the window leave of it.
    Rect ShownBounds(const GuiElement& element) const;
    // The topmost element that takes a touch there, or null.
    Object* Raycast(Vec2 screenPoint) const;

private:
    void AddRoot(Canvas& canvas);
    void Add(Object& object, GuiElement element);
    bool HidesWindow(const GuiElement& element) const;
    bool IsHit(const GuiElement& element, Vec2 screenPoint) const;

    std::vector<GuiElement> elements;
    std::vector<ClipRegion> clips;  // the first is the window
    std::optional<size_t> cover;
};

}  // namespace engine
