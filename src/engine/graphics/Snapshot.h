#pragma once

#include <functional>

#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/View.h"

namespace engine {

class Object;

// How a snapshot is taken. The defaults look at a figure that faces +z from the front.
struct SnapshotSetup {
    int width = 256;
    int height = 256;
    Vec3 eye{0, 1.2f, 5};
    Vec3 target{0, 1, 0};
    Lens lens{.fieldOfView = 30};
    Light light{.sunDirection = {-0.45f, -0.65f, -0.6f}};  // a Lighting among the objects takes its place
    Color background{0, 0, 0, 0};
    int supersampling = 3;  // samples each way for a pixel

    // Straight down on a rectangle of the ground (x, z), with +z at the top: a map.
    static SnapshotSetup FromAbove(const Rect& area, int width);
};

// Pictures that are drawn on the CPU, and so need no window. They show meshes, outlines and baked shadows as the
// window does, but neither particles nor ground indicators.

// The object and its children, but for those switched off. The object itself may be an inactive template.
Texture Snapshot(Object& root, const SnapshotSetup& setup);
// The same picture, developed on a thread of its own while the caller goes on. What it shows is gathered now; calling
// the result waits for the picture if it is not ready yet, and may be done once.
std::function<Texture()> SnapshotLater(Object& root, const SnapshotSetup& setup);
// `outline` is the line's width as a fraction of the picture's height.
Texture Snapshot(Mesh mesh, const SnapshotSetup& setup, const Material& material = {}, float outline = 0);

}  // namespace engine
