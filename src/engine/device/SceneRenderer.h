#pragma once

#include <map>
#include <memory>

#include "engine/device/Gl.h"
#include "engine/graphics/DrawList.h"

namespace engine {

// A fragment shader for meshes, and the switch that it is compiled with.
struct ShaderVariant {
    std::string_view file;
    std::string_view define;

    auto operator<=>(const ShaderVariant&) const = default;
};

// Draws a DrawList with OpenGL. What it uploads stays on the GPU for as long as the original lives.
class SceneRenderer {
public:
    SceneRenderer();

    // Clears the bound framebuffer, which needs a depth and a stencil buffer, and draws into it.
    void Draw(const DrawList& list, DrawStats& stats);
    // The particles that lie over the GUI.
    void DrawOverlay(const DrawList& list, DrawStats& stats);

private:
    template <class Original, class Copy>
    using Uploads = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

    void BeginPicture(const DrawList& list);
    void DrawPass(const DrawList& list, Pass pass, DrawStats& stats);
    void DrawMesh(const MeshDraw& draw, DrawStats& stats);
    void DrawOutline(const MeshDraw& draw, DrawStats& stats);
    void DrawShadows(const DrawList& list, DrawStats& stats);
    void DrawSilhouettes(const DrawList& list, DrawStats& stats);
    void DrawSprites(const SpriteBatch& batch, const View& view, DrawStats& stats);
    GlProgram& UseProgram(const ShaderVariant& shader, const MeshDraw& draw);
    const GlTexture& Uploaded(const std::shared_ptr<const Texture>& texture);

    std::map<std::pair<ShaderVariant, int>, GlProgram> meshPrograms;  // also by joint count; compiled when first needed
    GlProgram spriteProgram;
    GlBuffer sceneUniforms;
    GlTexture atlas;
    GlTexture noShadows;
    GlGeometry sprites;
    Uploads<Mesh, GlGeometry> meshes;
    Uploads<Mesh, GlGeometry> hulls;
    Uploads<Texture, GlTexture> textures;
};

}  // namespace engine
