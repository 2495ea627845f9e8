#pragma once

#include <span>

#include "engine/runtime/Component.h"

namespace engine {

struct DrawList;

// Base of every component that shows in the 3D view. It is only ever called when a picture is made, so an App that
// never draws pays nothing for it. Disable it, or its object, to hide it.
class Renderer : public Component {
public:
    // Every renderer of a picture is prepared before the first is drawn.
    virtual void Prepare(DrawList&) {}
    virtual void Draw(DrawList&) {}
};

// Adds what the enabled ones among the renderers show to the list, whose view must be set, and sorts it.
void Gather(std::span<Renderer* const> renderers, DrawList& list);

// What the main camera sees of the current App's scene. Without a camera the list is empty.
DrawList GatherScene();

}  // namespace engine
