#pragma once

#include <array>

#include "engine/graphics/Mesh.h"

namespace engine {

struct Lens {
    float fieldOfView = 46;      // vertical, in degrees
    float orthographicSize = 0;  // half the view's height in world units; above 0 there is no perspective
    float nearClip = 0.5f;
    float farClip = 150;
};

// What an eye at some place sees through a lens.
class View {
public:
    View() : View({}, Quat(1, 0, 0, 0), {}, 1) {}
    View(Vec3 eye, Quat rotation, const Lens& lens, float aspect);

    // False only for a box that lies wholly out of sight.
    bool Sees(const Extent& extent) const;
    bool Sees(Vec3 center, float radius) const { return Sees({center - radius, center + radius}); }
    float Depth(Vec3 point) const { return glm::dot(point - eye, forward); }
    // The share of the view's height that one world unit covers at the point.
    float Magnification(Vec3 point) const;

    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    float aspect;
    Mat4 worldToClip;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
