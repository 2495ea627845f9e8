/*
 * Turns an object's mesh, material and joints into one MeshDraw for the frame, with a soft blob
 * decal beneath it where one is asked for. Draw fetches the mesh, poses the joints and only then
 * tests the view, because the bounds come from the posed matrices. Flash, outline and depth are
 * worked out after that test. Meshes and textures are looked up by name, so sources that differ
 * need different names.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

// As fractions of the view's height.
constexpr float thinnestOutline = 0.0033f;
constexpr float boldestOutline = 0.007f;

// Ground level is taken as y = 0, and a figure may dip this far below it and still cast its shape.
constexpr float groundTolerance = 0.25f;
constexpr float blobOpacity = 0.5f;
constexpr float blobFadeHeight = 6;  // a jump this high has no shadow

// Climbs from the joint and stops short of the figure, whose own switch is not looked at. One
// inactive object on the way hides the joints below it.
bool IsSwitchedOn(const Object& joint, const Object& figure) {
    for (const Object* step = &joint; step && step != &figure; step = step->Parent()) {
        if (!step->IsActive()) return false;
    }
    return true;
}

void AddOutline(MeshDraw& draw, const Outline& outline, float magnification) {
    if (!outline.IsEnabled() || (draw.shader != Shader::Diffuse && draw.shader != Shader::Transparent)) return;
    draw.silhouetteColor = Rgba(outline.silhouette);
    draw.outlineColor = Rgba(outline.color.WithAlpha(outline.color.a * draw.color.a));
    // The product is a fraction of the view's height: width 0.035 at magnification 0.1 gives
    // 0.0035, while at 0.5 the 0.0175 is cut to 0.007.
    draw.outlineWidth = std::clamp(outline.width * magnification, thinnestOutline, boldestOutline);
}

}  // namespace

MeshRenderer::MeshRenderer(MeshSource source, Material material)
    : material(std::move(material)), source(std::move(source)) {}

void MeshRenderer::SetMesh(MeshSource newSource) {
    source = std::move(newSource);
    // Makes the next GetMesh look up the new source instead of returning the old mesh.
    mesh = nullptr;
}

const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh() {
    if (!mesh) mesh = SharedMesh(source);
    return mesh;
}

void MeshRenderer::Flash(Color color, float seconds) {
    flashColor = color;
    flashSeconds = seconds;
    flashEnd = GetClock().Time() + seconds;
}

Tween MeshRenderer::TweenColor(Color end, float duration) { return TweenField(*this, material.color, end, duration); }

Tween MeshRenderer::TweenAlpha(float end, float duration) { return TweenField(*this, material.color.a, end, duration); }

void MeshRenderer::Draw(DrawList& list) {
    if (mergedInto) return;
    MeshDraw draw{.mesh = GetMesh()};
    draw.Apply(material);
    if (draw.color.a <= 0) return;
    // A figure below the ground's level is sinking, or stands on something of its own.
    draw.castsShadow = blobShadow > 0 && !joints.empty() && transform.Position().y > -groundTolerance;
    // Precedes the figure's own view test, since the blob can be in sight when the figure is not.
    if (blobShadow > 0) DrawBlob(list, draw.color.a * (draw.castsShadow ? 0.6f : 1));

    Pose(draw);
    Extent extent;
    for (const Mat4& joint : draw.joints) extent.Include(mesh->extent.Transformed(joint));
    if (!list.view.Sees(extent)) return;

    draw.depth = list.view.Depth(extent.Center());
    draw.texture = SharedTexture(material.texture);
    // With 0.04 s left of 0.16 s, a quarter of the flash's alpha remains. A flash of zero seconds
    // has nothing left, so the division is not reached.
    if (const double left = flashEnd - GetClock().Time(); left > 0) {
        draw.flash = Rgba(flashColor.WithAlpha(flashColor.a * static_cast<float>(left) / flashSeconds));
    }
    if (const Outline* outline = object.GetInParents<Outline>()) {
        AddOutline(draw, *outline, list.view.Magnification(transform.Position()) * transform.Scale().y);
    }
    list.meshes.push_back(std::move(draw));
}

void MeshRenderer::Pose(MeshDraw& draw) const {
    // Without joints, the single entry is the object's own matrix. Joints past maxJoints are
    // dropped.
    draw.joints.assign(std::clamp<std::size_t>(joints.size(), 1, maxJoints), transform.Matrix());
    for (std::size_t i = 0; i < std::min(joints.size(), draw.joints.size()); ++i) {
        const bool shown = joints[i] && IsSwitchedOn(joints[i]->object, object);
        // Zero scale collapses a hidden part to a point at the figure's position, so its triangles
        // cover nothing and the bounds stay tight.
        draw.joints[i] = shown ? joints[i]->Matrix() : Compose(transform.Position(), Quat(), Vec3(0));
    }
}

void MeshRenderer::DrawBlob(DrawList& list, float opacity) const {
    const Vec3 position = transform.Position();
    // 1 on or below the ground, 0.5 at a height of 3, and 0 from 6 up. The blob shrinks and fades
    // with it.
    const float nearness = Clamp01(1 - std::max(position.y, 0.0f) / blobFadeHeight);
    const float radius = blobShadow * transform.Scale().x * Mix(0.8f, 1.4f, nearness);
    const Vec3 center(position.x, std::min(position.y, 0.0f), position.z);
    if (!list.view.Sees(center, radius)) return;
    const Vec4 shade(Rgb(list.light.sky) * 0.18f, blobOpacity * opacity * nearness);
    list.decals.AddSprite(ParticleSprite::Glow, center, worldRight * radius, worldForward * radius, shade);
}

std::shared_ptr<const Texture> SharedTexture(const TextureSource& source) {
    if (!source.paint) return nullptr;
    return GetResources().Shared<Texture>(source.name, [&] { return std::make_shared<Texture>(source.paint()); });
}

std::shared_ptr<const Mesh> SharedMesh(const MeshSource& source) {
    return GetResources().Shared<Mesh>(source.name, [&] { return std::make_shared<Mesh>(source.Build()); });
}

}  // namespace engine
