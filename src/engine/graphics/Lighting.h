#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// Gives a scene, or a map, its own sun, ambient and fog. Without one the defaults of Light hold.
class Lighting final : public Renderer {
public:
    Light light;

private:
    void Prepare(DrawList& list) override;
};

// Tints everything that lies outside a circle on the ground. The circle is centred on its object, and its diameter
// is the object's x scale.
class AreaTint final : public Renderer {
public:
    Color color = Color::Hex(0x8A3FD8, 0.55f);  // alpha is the strength

private:
    void Prepare(DrawList& list) override;
};

}  // namespace engine
