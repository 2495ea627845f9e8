#pragma once

#include <array>

#include "engine/device/Gl.h"
#include "engine/device/gui/GuiFonts.h"
#include "engine/device/gui/ImagePainter.h"

namespace engine {

// Draws the GUI of the App that is current when it is made, and gives that App the font's true measures.
class GuiRenderer {
public:
    // Throws std::runtime_error when a font or a shader cannot be had.
    GuiRenderer();

    // Over the bound framebuffer, which has the size of the App's screen.
    DrawStats Draw(const GuiView& view);

private:
    void Gather(const GuiView& view);
    DrawStats Submit();

    std::shared_ptr<GuiFonts> fonts;
    GuiAtlas atlas;
    ImagePainter images{atlas};
    GuiBatch batch;
    GlGeometry geometry;
    std::array<GlProgram, 3> programs;  // by shading
    glm::ivec2 paintedFor{0};           // the screen's size in pixels when the atlas was painted
};

}  // namespace engine
