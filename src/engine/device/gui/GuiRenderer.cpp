/*
 * Draws a frame of the GUI in two passes: Gather lets the painters fill the batch with quads and
 * the atlas with pictures, then Submit uploads the batch once and draws it run by run. Draw resets
 * or trims the atlas before gathering, since the quads gathered hold places in it that must last
 * until they are drawn.
 */
#include "engine/device/gui/GuiRenderer.h"

#include "engine/device/ShaderFiles.h"
#include "engine/device/gui/TextPainter.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

// How far shadows and overlong text may reach beyond their rectangle, in canvas units.
constexpr float overhang = 120;

GlProgram ProgramFor(const std::string& shading) {
    return LoadProgram("gui.vert", "gui.frag", "#define " + shading + "\n");
}

// The rectangle is widened before it is transformed, so the overhang grows and turns with the
// element. Without it, a shadow would vanish as soon as its element left the clip.
bool MayShow(const GuiElement& element, const ClipRegion& clip) {
    if (!element.graphic || element.graphic->color.a <= 0 || element.appearance.alpha <= 0) return false;
    const Rect reach = element.toScreen.Bounds({element.rect.min - overhang, element.rect.max + overhang});
    return !reach.Intersection(clip.bounds).IsEmpty();
}

}  // namespace

GuiRenderer::GuiRenderer()
    : fonts(std::make_shared<GuiFonts>()),
      geometry(sizeof(GuiVertex), {{2, GL_FLOAT, offsetof(GuiVertex, position)},
                                   {2, GL_FLOAT, offsetof(GuiVertex, uv)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(GuiVertex, color)}}),
      programs{ProgramFor("TEXTURED"), ProgramFor("GREY"), ProgramFor("FLAT")} {
    // The same object paints the letters in Gather, so text is measured and drawn from the same
    // font files.
    SetSlot<FontMetrics>(fonts);
}

DrawStats GuiRenderer::Draw(const GuiView& view) {
    // After a resize nearly everything is shown at other sizes, so what the atlas holds would only take up memory.
    const glm::ivec2 size = GetScreen().size;
    // A size of 0 marks the first frame, when there is nothing to throw away.
    if (size != paintedFor && paintedFor != glm::ivec2(0)) atlas.Reset();
    paintedFor = size;
    atlas.Trim();
    Gather(view);
    return Submit();
}

void GuiRenderer::Gather(const GuiView& view) {
    batch.Clear();
    for (const GuiElement& element : view.Visible()) {
        if (!MayShow(element, view.ClipOf(element))) continue;
        GuiPen pen(batch, atlas.White(), element, view.ClipOf(element));
        if (const auto* image = dynamic_cast<const Image*>(element.graphic)) images.Paint(*image, pen);
        if (const auto* label = dynamic_cast<const Text*>(element.graphic)) PaintText(*label, pen, *fonts, atlas);
    }
}

DrawStats GuiRenderer::Submit() {
    const Screen& screen = GetScreen();
    glViewport(0, 0, screen.size.x, screen.size.y);
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    // The inks are already multiplied by their alpha, so the source is added as it stands.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    geometry.Upload(std::as_bytes(batch.Vertices()), batch.Indices(), GL_STREAM_DRAW);
    for (GlProgram& program : programs) {
        program.Use();
        program.Set("windowSize", screen.Size());
    }

    DrawStats stats;
    for (const GuiRun& run : batch.Runs()) {
        // The shading's value is the index, so the constructor must list the programs in the order
        // of GuiShading.
        programs[static_cast<size_t>(run.material.shading)].Use();
        atlas.Bind(run.material.page);
        (run.material.blended ? glEnable : glDisable)(GL_BLEND);
        geometry.Draw(stats, run.firstIndex, run.indexCount);
    }
    glDisable(GL_BLEND);
    return stats;
}

}  // namespace engine
