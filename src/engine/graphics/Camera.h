#pragma once

#include "engine/graphics/View.h"
#include "engine/runtime/Component.h"

namespace engine {

// Looks along its object's forward direction. The window shows what the main camera sees.
class Camera final : public Component {
public:
    Lens lens;
    Color background = Color::Hex(0x1B2140);

    // The enabled camera that was enabled last, or null.
    static Camera* Main();

    View GetView() const;
    // Window pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    // How many window pixels one world unit covers at the point.
    float PixelsPerUnit(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
