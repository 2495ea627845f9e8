/*
 * Turns a DrawList into OpenGL calls, pass by pass. BeginPicture drops stale uploads, fills the
 * uniform block that the shaders share, and clears the framebuffer; the passes then filter the
 * same list of meshes by kind, each setting the blending, culling and depth writes it needs.
 * Meshes, hulls and textures are uploaded when first drawn and found again through maps keyed by
 * their originals, and shader programs are compiled on first use too. Passes rely on state that
 * earlier ones leave behind, so their order is part of the result.
 */
#include "engine/device/SceneRenderer.h"

#include <fmt/format.h>

#include "engine/device/ShaderFiles.h"
#include "engine/graphics/ShadowMap.h"
#include "engine/graphics/SpriteAtlas.h"

namespace engine {
namespace {

constexpr int imageUnit = 0;
constexpr int shadowUnit = 1;
constexpr float tintEdgeWidth = 0.5f;
// So that lines run round a figure and its limbs, but not along every seam.
constexpr float outlineSetBack = 0.05f;
// So that neither a figure's own limbs nor the ground at its feet count as hiding it.
constexpr float silhouetteSetBack = -1.3f;

// The Scene block of assets/shaders/scene.glsl.
struct SceneUniforms {
    // The struct is copied to the GPU byte for byte. It holds only Mat4 and Vec4, which need no
    // padding in a std140 block, so spare numbers travel in the fourth component of a vector: the
    // time, for one, sits behind the eye.
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 skyColor;
    Vec4 bounceColor;
    Vec4 rimColor;
    Vec4 fogColor;
    Vec4 fogRange;
    Vec4 tintCircle;
    Vec4 tintColor;
};

SceneUniforms UniformsOf(const DrawList& list) {
    const Light& light = list.light;
    const float radius = list.tint.radius;
    // Stands in for the shadow map's matrix when there is none. It keeps only the height, as z:
    // the point (3, 5, 7) becomes (0, 0, 5).
    const Mat4 heightOnly(Vec4(0), Vec4(0, 0, 1, 0), Vec4(0), Vec4(0, 0, 0, 1));
    // Divisions are done here once instead of for every pixel. Fog from 10 to 30 gives the factor
    // 1 / 20 = 0.05, and the lower limit of 0.01 avoids dividing by zero when both ends meet. The
    // tint's factor is one over the growth of the squared radius across its edge: for radius 2 and
    // edge 0.5, 2.5² - 2² = 2.25, which equals (2 * 2 + 0.5) * 0.5.
    return {.worldToClip = list.view.worldToClip,
            .worldToShadow = list.shadows ? list.shadows->worldToMap : heightOnly,
            .eye = {list.view.eye, list.time},
            .toSun = {-Normalized(light.sunDirection), list.view.aspect},
            .sunColor = {Rgb(light.sun), ShadowMap::tallest},
            .skyColor = Rgba(light.sky),
            .bounceColor = Rgba(light.bounce),
            .rimColor = Rgba(light.rim),
            .fogColor = Rgba(light.fog),
            .fogRange = {light.fogStart, 1 / std::max(light.fogEnd - light.fogStart, 0.01f), decalLift, 0},
            .tintCircle = {list.tint.center, radius * radius, 1 / ((2 * radius + tintEdgeWidth) * tintEdgeWidth)},
            .tintColor = list.tint.color};
}

// The order of the attributes is their shader location, 0 to 4. Joint numbers are bytes and get
// normalised like the colours, so joint 3 arrives as 3 / 255.
GlGeometry Upload(const Mesh& mesh) {
    GlGeometry geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {3, GL_FLOAT, offsetof(Vertex, normal)},
                                         {2, GL_FLOAT, offsetof(Vertex, uv)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, joint)}});
    // A mesh without indices is left without data. Uploading it would make GlGeometry draw its
    // bare vertices as triangles, whereas now it draws nothing.
    if (!mesh.indices.empty()) geometry.Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, GL_STATIC_DRAW);
    return geometry;
}

GlGeometry UploadHull(const Mesh& mesh) { return Upload(OutlineHull(mesh)); }

// The copy that is on the GPU already, or the one that `upload` makes now.
template <class Uploads, class Original, class Upload>
const auto& Cached(Uploads& uploads, const std::shared_ptr<const Original>& original, Upload upload) {
    // The copy is made once per original, so later changes to a mesh or texture do not reach the
    // GPU; a changed one needs a new object. The returned reference stays valid while others are
    // added, as a map does not move its elements.
    const auto known = uploads.find(original);
    return known != uploads.end() ? known->second : uploads.emplace(original, upload(*original)).first->second;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

constexpr ShaderVariant outlineShader{"outline.frag", "OUTLINE"};
constexpr ShaderVariant shadowShader{"shadow.frag", "SHADOW"};

// The texture chooses the variant only for diffuse and transparent surfaces; the other shaders
// have one variant each.
ShaderVariant SurfaceShaderOf(const MeshDraw& draw) {
    switch (draw.shader) {
        case Shader::Diffuse:
        case Shader::Transparent: return {"lit.frag", draw.texture ? "TEXTURED" : "PLAIN"};
        case Shader::Water: return {"water.frag", "PLAIN"};
        case Shader::Additive: return {"unlit.frag", "ADDITIVE"};
        case Shader::Storm: return {"unlit.frag", "STORM"};
        case Shader::Unlit: break;
    }
    return {"unlit.frag", "PLAIN"};
}

}  // namespace

SceneRenderer::SceneRenderer()
    : spriteProgram(LoadProgram("sprite.vert", "sprite.frag")),
      atlas(PaintSpriteAtlas()),
      noShadows(Texture(1, 1, {0, 0, 0, 128})),
      sprites(sizeof(SpriteVertex), {{3, GL_FLOAT, offsetof(SpriteVertex, position)},
                                     {2, GL_FLOAT, offsetof(SpriteVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, color)}}) {
    constexpr int smallestLevel = 3;  // below it neighbouring sprites would run together
    // The calls below act on the texture of the active unit. Bind leaves unit 0 active, so they
    // reach the atlas only because imageUnit is 0.
    atlas.Bind(imageUnit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Opaque meshes come first, since everything later is tested against their depth. Water, decals,
// blended meshes and particles write no depth, but faded meshes do and would hide whatever is
// drawn behind them afterwards. That is why faded scenery comes last: the particles behind it are
// in the picture already and show through.
void SceneRenderer::Draw(const DrawList& list, DrawStats& stats) {
    BeginPicture(list);
    DrawPass(list, Pass::Opaque, stats);
    DrawPass(list, Pass::Water, stats);
    DrawShadows(list, stats);
    DrawSilhouettes(list, stats);
    DrawSprites(list.decals, list.view, stats);
    DrawPass(list, Pass::FadedFigures, stats);
    DrawPass(list, Pass::Blended, stats);
    DrawSprites(list.particles, list.view, stats);
    DrawPass(list, Pass::FadedScenery, stats);
    // DrawOverlay does not turn off the depth test itself, so its particles could be hidden by old
    // depth if it stayed on.
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
}

void SceneRenderer::DrawOverlay(const DrawList& list, DrawStats& stats) {
    // A clipping rectangle still set from the GUI would cut the particles off.
    glDisable(GL_SCISSOR_TEST);
    DrawSprites(list.overlay, OverlayView(), stats);
}

void SceneRenderer::BeginPicture(const DrawList& list) {
    const auto isGone = [](const auto& upload) { return upload.first.expired(); };
    // GPU copies are freed here and nowhere else while the renderer lives, so a copy outlasts its
    // original until the next picture begins.
    std::erase_if(meshes, isGone);
    std::erase_if(hulls, isGone);
    std::erase_if(textures, isGone);

    const SceneUniforms uniforms = UniformsOf(list);
    // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which is the one
    // glBufferData fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, sceneBlockBinding, sceneUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    (list.shadows ? Uploaded({list.shadows, &list.shadows->texture}) : noShadows).Bind(shadowUnit);

    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass, because a faded mesh is drawn twice and its second, visible drawing
    // lies exactly at the depth the first one wrote.
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask, so with writing still off from an earlier pass the old depth
    // would survive.
    glDepthMask(GL_TRUE);
    // Colours are expected with their alpha multiplied in. An alpha of 0 with some colour left
    // therefore adds light, and covers nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SceneRenderer::DrawPass(const DrawList& list, Pass pass, DrawStats& stats) {
    const bool faded = pass == Pass::FadedFigures || pass == Pass::FadedScenery;
    Switch(GL_BLEND, pass != Pass::Opaque);
    // Blended meshes show both their sides.
    Switch(GL_CULL_FACE, pass != Pass::Blended);
    glDepthMask(pass == Pass::Opaque || faded);
    for (const MeshDraw& draw : list.meshes) {
        if (draw.GetPass() != pass) continue;
        // A mirroring matrix reverses the order of a triangle's corners, and culling would then
        // remove the wrong side. The first joint decides for the whole mesh, so there must be at
        // least one.
        glFrontFace(Mirrors(draw.joints.front()) ? GL_CCW : GL_CW);
        if (faded) {
            // Its depth goes in first, so that only the nearest surface is blended and no insides show through.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawMesh(draw, stats);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        DrawMesh(draw, stats);
        if (draw.outlineWidth > 0) DrawOutline(draw, stats);
    }
}

void SceneRenderer::DrawMesh(const MeshDraw& draw, DrawStats& stats) {
    GlProgram& program = UseProgram(SurfaceShaderOf(draw), draw);
    program.Set("materialColor", draw.color);
    program.Set("flash", draw.flash);
    program.Set("rimStrength", draw.rim);
    program.Set("grain", draw.grain);
    // No sampler is set for this texture. A sampler starts at unit 0, which is imageUnit.
    if (draw.texture) Uploaded(draw.texture).Bind(imageUnit);
    Cached(meshes, draw.mesh, Upload).Draw(stats);
}

// The far side of a slightly larger copy shows only round the edge.
void SceneRenderer::DrawOutline(const MeshDraw& draw, DrawStats& stats) {
    GlProgram& program = UseProgram(outlineShader, draw);
    program.Set("materialColor", draw.outlineColor);
    program.Set("outlineWidth", draw.outlineWidth);
    program.Set("setBack", outlineSetBack);
    // Culling the front leaves the hull's far side, and the mesh already drawn covers its middle.
    // The other passes count on GL_BACK, so it is put back afterwards.
    glCullFace(GL_FRONT);
    Cached(hulls, draw.mesh, UploadHull).Draw(stats);
    glCullFace(GL_BACK);
}

void SceneRenderer::DrawShadows(const DrawList& list, DrawStats& stats) {
    glEnable(GL_BLEND);
    // Multiplies what is there by the shadow's colour: 0.8 under a shadow of 0.5 becomes 0.4.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The stencil lets each pixel be darkened once, however many limbs lie over it.
    glEnable(GL_STENCIL_TEST);
    // Only pixels whose lowest bit is 0 pass, and passing raises them to 1, so a second limb over
    // the same pixel is rejected. A pixel that fails the depth test stays 0.
    glStencilFunc(GL_EQUAL, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const MeshDraw& draw : list.meshes) {
        if (!draw.castsShadow) continue;
        UseProgram(shadowShader, draw).Set("materialColor", draw.color);
        Cached(hulls, draw.mesh, UploadHull).Draw(stats);
    }
    glDisable(GL_STENCIL_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// After the shadows, whose blending and depth mask it keeps, and whose stencil bit it leaves alone.
void SceneRenderer::DrawSilhouettes(const DrawList& list, DrawStats& stats) {
    constexpr int painted = 2;
    glEnable(GL_STENCIL_TEST);
    // Only the bit of value 2 is compared, so a pixel that a shadow marked with 1 still passes.
    // The first silhouette writes 2 there, and later ones are kept out, which stops overlapping
    // parts from blending twice.
    glStencilFunc(GL_NOTEQUAL, painted, painted);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The reversed test passes only where something nearer has been drawn, which is where the
    // figure is hidden.
    glDepthFunc(GL_GREATER);
    for (const MeshDraw& draw : list.meshes) {
        if (draw.silhouetteColor.a <= 0) continue;
        GlProgram& program = UseProgram(outlineShader, draw);
        program.Set("materialColor", draw.silhouetteColor);
        program.Set("outlineWidth", 0.0f);
        program.Set("setBack", silhouetteSetBack);
        Cached(hulls, draw.mesh, UploadHull).Draw(stats);
    }
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
}

void SceneRenderer::DrawSprites(const SpriteBatch& batch, const View& view, DrawStats& stats) {
    if (batch.vertices.empty()) return;
    // Sets its own blending, culling and depth mask, since it is called after different passes and
    // also after the GUI. The depth test is left as the caller has it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    spriteProgram.Use();
    spriteProgram.Set("toClip", std::span(&view.worldToClip, 1));
    atlas.Bind(imageUnit);
    // Decals, particles and overlay take turns in this one buffer. Each upload replaces the
    // storage, and draws issued before it still use their own data.
    sprites.Upload(std::as_bytes(std::span(batch.vertices)), {}, GL_STREAM_DRAW);
    sprites.Draw(stats);
}

GlProgram& SceneRenderer::UseProgram(const ShaderVariant& shader, const MeshDraw& draw) {
    // Each variant is compiled in at most two sizes: a figure of 5 joints shares the maxJoints
    // program with all other jointed ones, and rigid meshes get an array of one.
    const int joints = draw.joints.size() > 1 ? maxJoints : 1;
    // The key keeps string_views, so the names in a ShaderVariant must outlive the map. Here they
    // are literals.
    const std::pair key(shader, joints);
    auto known = meshPrograms.find(key);
    if (known == meshPrograms.end()) {
        const std::string defines = fmt::format("#define {}\n#define JOINTS {}\n", shader.define, joints);
        known = meshPrograms.emplace(key, LoadProgram("mesh.vert", shader.file, defines)).first;
    }

    GlProgram& program = known->second;
    program.Use();
    // Uniforms are stored per program and survive a switch, so the joints have to be sent again
    // for each draw or the previous mesh's pose would be used.
    program.Set("shadowMap", shadowUnit);
    program.Set("joints", draw.joints);
    return program;
}

// The maps compare owners, not addresses. The pointer that BeginPicture makes to a shadow map's
// texture shares the map's owner, so it finds the same copy every time and expires with the
// ShadowMap.
const GlTexture& SceneRenderer::Uploaded(const std::shared_ptr<const Texture>& texture) {
    return Cached(textures, texture, [](const Texture& image) { return GlTexture(image); });
}

}  // namespace engine
