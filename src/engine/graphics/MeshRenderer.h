#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/runtime/Tween.h"

namespace engine {

class StaticScenery;
struct MeshDraw;

// Draws a mesh at its object, in one call. With `joints` it is a whole figure: each part of the mesh follows the
// transform that MeshBuilder::Joint named, and disappears while that transform's object is switched off.
class MeshRenderer final : public Renderer {
public:
    Material material;
    std::vector<Ref<Transform>> joints;
    float blobShadow = 0;  // the radius of a soft shadow beneath it; a figure on the ground then casts its shape too

    // These two count only below a StaticScenery.
    bool isStatic = false;    // it never moves, fades or hides, so it may be merged with its neighbours
    bool bakesShadow = true;  // where it stands when first drawn; turn it off for the ground and for what moves

    MeshRenderer() = default;
    explicit MeshRenderer(MeshSource source, Material material = {});

    const MeshSource& Source() const { return source; }
    void SetMesh(MeshSource newSource);
    // Builds the mesh if this App has none of its name yet.
    const std::shared_ptr<const Mesh>& GetMesh();

    // Lights it up in one colour, which fades away over so many seconds.
    void Flash(Color color = {1, 1, 1, 0.85f}, float seconds = 0.16f);
    Tween TweenColor(Color end, float duration);
    // The alpha shows with every shader but Diffuse. At 0 nothing is drawn, neither outline nor shadow.
    Tween TweenAlpha(float end, float duration);

private:
    friend class StaticScenery;

    void Draw(DrawList& list) override;
    void Pose(MeshDraw& draw) const;
    void DrawBlob(DrawList& list, float opacity) const;

    MeshSource source;
    std::shared_ptr<const Mesh> mesh;
    Ref<StaticScenery> mergedInto;
    Color flashColor;
    float flashSeconds = 0;
    double flashEnd = 0;
};

inline constexpr Color outlineInk = Color::Hex(0x241A2E);

// While enabled, draws a line round the lit meshes on its object and below it.
class Outline final : public Component {
public:
    Color color = outlineInk;
    float width = 0.035f;          // in the mesh's units; on the screen it stays between a thin and a bold pen's
    Color silhouette{0, 0, 0, 0};  // in which the figure shows through whatever hides it
};

// The texture of that name, painted now if this App has none yet. Null for an empty source.
std::shared_ptr<const Texture> SharedTexture(const TextureSource& source);
std::shared_ptr<const Mesh> SharedMesh(const MeshSource& source);

}  // namespace engine
