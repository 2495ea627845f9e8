/*
 * Cameras queue up in a per-App list as they are enabled, and the last one in it is the main
 * camera. Every projection here starts from the view that GetView makes of the transform, the lens
 * and the screen's shape.
 */
#include "engine/graphics/Camera.h"

#include "engine/runtime/Screen.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Slot<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::GetView() const { return {transform.Position(), transform.Rotation(), lens, GetScreen().Aspect()}; }

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const View view = GetView();
    // With w at 0 there is nothing to divide by, so the point lands at the window's centre.
    const Vec4 clip = view.worldToClip * Vec4(point, 1);
    const Vec2 fromCenter = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(fromCenter * 0.5f + 0.5f) * GetScreen().Size(), view.Depth(point)};
}

float Camera::PixelsPerUnit(Vec3 point) const { return GetView().Magnification(point) * GetScreen().Size().y; }

void Camera::OnEnable() { Slot<EnabledCameras>().list.push_back(this); }

void Camera::OnDisable() { std::erase(Slot<EnabledCameras>().list, this); }

}  // namespace engine
