/*
 * Turns an eye, its rotation and a lens into one world-to-clip matrix, from which visibility and
 * apparent size are answered. The constructor also takes the six clip planes out of that matrix,
 * so Sees can test boxes in world space. The plane normals are not of unit length, as only the
 * sign is used.
 */
#include "engine/graphics/View.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

View::View(Vec3 eye, Quat rotation, const Lens& lens, float aspect)
    : eye(eye),
      right(rotation * Vec3(1, 0, 0)),
      up(rotation * Vec3(0, 1, 0)),
      forward(rotation * Vec3(0, 0, 1)),
      aspect(aspect) {
    const Vec2 half(lens.orthographicSize * aspect, lens.orthographicSize);
    const Mat4 projection =
        lens.orthographicSize > 0
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
            : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
    worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);

    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

float View::Magnification(Vec3 point) const {
    // With an orthographicSize of 5 the view is 10 units high: clip y is 0.2, w is 1, and the
    // share is 0.1.
    return (worldToClip * Vec4(up, 0)).y / (2 * std::max((worldToClip * Vec4(point, 1)).w, 0.01f));
}

bool View::Sees(const Extent& extent) const {
    if (extent.Empty()) return false;
    const Vec4 center(extent.Center(), 1);
    const Vec3 half = extent.Size() * 0.5f;
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // The second term is the box's reach along the normal, so this tests the corner that lies
        // furthest inside.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace engine
