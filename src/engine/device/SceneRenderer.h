#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/device/Gl.h"
#include "engine/graphics/DrawList.h"

namespace engine {

// Draws a DrawList with OpenGL. What it uploads stays on the GPU for as long as the original lives.
class SceneRenderer {
public:
    SceneRenderer();

    // Clears the bound framebuffer, which needs a depth buffer, and draws into it.
    void Draw(const DrawList& list, DrawStats& stats);
    // The particles that lie over the GUI.
    void DrawOverlay(const DrawList& list, DrawStats& stats);

private:
    template <class Original, class Copy>
    using Uploads = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;
    using ProgramKey = std::tuple<std::string_view, std::string_view, int>;  // fragment shader, variant, joints

    void BeginPicture(const DrawList& list);
    void DrawPass(const DrawList& list, Pass pass, DrawStats& stats);
    void DrawMesh(const MeshDraw& draw, DrawStats& stats);
    void DrawOutline(const MeshDraw& draw, DrawStats& stats);
    void DrawSprites(const SpriteBatch& batch, const View& view, DrawStats& stats);
    GlProgram& UseProgram(const MeshDraw& draw, bool outline);
    const GlTexture& Uploaded(const std::shared_ptr<const Texture>& texture);

    std::map<ProgramKey, GlProgram> meshPrograms;  // compiled when first needed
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
