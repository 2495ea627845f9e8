#pragma once

#include <functional>
#include <span>
#include <vector>

#include "content/maps/Footprint.h"
#include "engine/graphics/Mesh.h"

namespace content::maps {

// A region of the ground, as the distance to its edge at every whole x and z: negative inside, and at most `far`.
class Field {
public:
    static constexpr float far = 5;

    // Holds nothing at first.
    explicit Field(const engine::Rect& area);

    // Adds a shape that lies within the bounds.
    void Add(const engine::Rect& bounds, const std::function<float(engine::Vec2)>& distance);
    void Add(const Footprint& shape);
    void AddLine(engine::Vec2 from, engine::Vec2 to, float width);
    // Moves the edge in and out by up to `amount`, in waves about `length` long.
    void Roughen(float amount, float length, std::uint32_t seed);

    // Linear in each half of a square, the one above its rising diagonal and the one below.
    float At(engine::Vec2 point) const;

private:
    std::size_t Index(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * size.x + cell.x; }

    engine::Vec2 origin;
    glm::ivec2 size;
    std::vector<float> values;
};

// A coat of paint on the part of the ground where a field is below a level.
struct Coat {
    const Field* field = nullptr;  // none covers all that is left
    float level = 0;
    std::function<engine::Vertex(engine::Vec2)> vertexAt;  // none leaves a hole
};

// One sheet, cut along the edges of its coats, so that they are crisp at any distance and nothing is drawn twice.
// Where two coats meet the first wins.
engine::Mesh CutSheet(const engine::Rect& area, std::span<const Coat> coats);

}  // namespace content::maps
