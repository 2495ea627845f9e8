/*
 * Sorts meshes into the passes of a picture and makes the loose triangles of sprites. A MeshDraw
 * takes on its material first; GetPass then judges it by shader, alpha and joints, and Sort orders
 * the list by that verdict.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/SpriteAtlas.h"
#include "engine/runtime/Screen.h"

namespace engine {
namespace {

// Under premultiplied blending, taking away alpha alone turns covering into adding, so both kinds share a batch.
Color32 Premultiplied(const Vec4& color, float additive) {
    // White at alpha 0.5 packs as colour 0.5 in both kinds, but with alpha 0.5 when covering and 0
    // when fully additive.
    return Pack(Vec4(Vec3(color) * color.a, color.a * (1 - additive)));
}

}  // namespace

void MeshDraw::Apply(const Material& material) {
    shader = material.shader;
    color = Rgba(material.color);
    // GetPass would otherwise take a lower alpha for a faded mesh.
    if (shader == Shader::Diffuse) color.a = 1;
    rim = material.rim;
    grain = material.grain;
    renderQueue = material.renderQueue;
}

Pass MeshDraw::GetPass() const {
    if (shader == Shader::Water) return Pass::Water;
    if (shader != Shader::Diffuse && shader != Shader::Transparent) return Pass::Blended;
    if (color.a >= 1) return Pass::Opaque;
    return joints.size() > 1 ? Pass::FadedFigures : Pass::FadedScenery;
}

void SpriteBatch::AddSprite(ParticleSprite sprite, Vec3 center, Vec3 right, Vec3 up, const Vec4& color,
                            float additive) {
    const Color32 packed = Premultiplied(color, additive);
    // Two triangles that share the diagonal from bottom left to top right.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
        vertices.push_back({center + right * corner.x + up * corner.y, AtlasUv(sprite, corner), packed});
    }
}

void SpriteBatch::AddCorner(Vec3 position, const Vec4& color, float additive) {
    vertices.push_back({position, AtlasUv(ParticleSprite::Disc, Vec2(0)), Premultiplied(color, additive)});
}

void DrawList::Sort() {
    const auto order = [](const MeshDraw& draw) {
        const Pass pass = draw.GetPass();
        return pass == Pass::Opaque ? std::tuple(pass, 0, draw.depth) : std::tuple(pass, draw.renderQueue, -draw.depth);
    };
    // Being stable, the sort leaves meshes with equal keys in the order they were added.
    std::stable_sort(meshes.begin(), meshes.end(), [&](const auto& a, const auto& b) { return order(a) < order(b); });
}

View OverlayView() {
    constexpr float reach = 4000;
    const Vec2 middle = GetScreen().Size() / 2.0f;
    // The eye stands 4000 in front of z = 0 and sees 8000 deep, so z may run from -4000 to 4000.
    return {{middle, -reach}, Quat(), {.orthographicSize = middle.y, .farClip = 2 * reach}, GetScreen().Aspect()};
}

}  // namespace engine
