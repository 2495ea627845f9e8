#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/View.h"

namespace engine {

struct ShadowMap;

// What lies flat on the ground slides this far toward the eye. That keeps its place in the picture, but lifts it over
// paving and paths.
inline constexpr float decalLift = 0.14f;

// The stages of a picture, in the order in which they are drawn.
enum class Pass {
    Opaque,
    Water,
    FadedFigures,  // after the decals
    Blended,
    FadedScenery,  // after the particles, which would otherwise be hidden under a see-through roof
};

// One mesh, ready to draw.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Texture> texture;
    std::vector<Mat4> joints{Mat4(1)};  // to world space; one for a rigid mesh
    Shader shader = Shader::Diffuse;
    Vec4 color{1};
    Vec4 flash{0};            // alpha is how much of the lit colour it replaces
    Vec4 silhouetteColor{0};  // painted where other things hide it
    Vec4 outlineColor{0};
    float outlineWidth = 0;    // as a fraction of the view's height
    bool castsShadow = false;  // of its outlined parts, on the plane y = 0
    float rim = 0;
    float grain = 0;
    int renderQueue = 0;
    float depth = 0;

    // Takes over everything of the material but its texture.
    void Apply(const Material& material);
    const Mat4& JointOf(const Vertex& vertex) const { return joints[vertex.joint < joints.size() ? vertex.joint : 0]; }
    Pass GetPass() const;
};

// A corner of a triangle that is textured from the sprite atlas. Its colour is premultiplied.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

// Triangles that are made anew for each picture and drawn in one call.
class SpriteBatch {
public:
    // `color` is not premultiplied; `right` and `up` reach from the centre to the edges.
    void AddSprite(ParticleSprite sprite, Vec3 center, Vec3 right, Vec3 up, const Vec4& color, float additive = 0);
    void AddCorner(Vec3 position, const Vec4& color, float additive = 0);  // of an untextured triangle

    std::vector<SpriteVertex> vertices;
};

// Everything outside an upright cylinder takes on a colour.
struct OutsideTint {
    Vec2 center{0};  // x and z
    float radius = 0;
    Vec4 color{0};  // alpha is the strength
};

// All that one picture shows, gathered from the scene and free of any graphics API.
struct DrawList {
    View view;
    Light light;
    Color background{0, 0, 0, 1};
    float time = 0;
    OutsideTint tint;
    std::shared_ptr<const ShadowMap> shadows;
    std::vector<MeshDraw> meshes;
    SpriteBatch decals;  // flat on the ground
    SpriteBatch particles;
    SpriteBatch overlay;  // over the GUI, as OverlayView sees it

    // Orders the meshes by pass: the opaque from near to far, the others by queue and then from far to near.
    void Sort();
};

// Sees x and y as the current App's window pixels, like a screen canvas.
View OverlayView();

}  // namespace engine
