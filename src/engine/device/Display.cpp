/*
 * Draws each requested frame in layers and reads the result back for captures. A request waits in
 * a flag that the Draw phase clears before it draws, so one request gives one picture. The 3D view
 * goes through its own target first, then the GUI and the overlay particles go over it. A capture
 * does not wait for the phase: it draws at once, reads the pixels and encodes them.
 */
#include "engine/device/Display.h"

#include "engine/device/Png.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/gui/GuiSystem.h"
#include "engine/runtime/App.h"

namespace engine {

class Display::Reader final : public ScreenReader {
public:
    explicit Reader(Display& display) : display(display) {}

    std::optional<std::string> ReadPng(int width, int height) override {
        if (!display || width <= 0 || height <= 0) return std::nullopt;
        display->Draw();
        const Texture window = display->ReadPixels();
        Texture picture(width, height);
        // Rows are counted from the bottom, so both pictures share their lower left corner. With a
        // window 600 high and a picture 400 high, row 1 copies window row 599 to picture row 399,
        // and the window's top 200 rows are left out.
        for (int row = 1; row <= std::min(height, window.Height()); ++row) {
            for (int x = 0; x < std::min(width, window.Width()); ++x) {
                picture.At(x, height - row) = window.At(x, window.Height() - row);
            }
        }
        return EncodePng(picture);
    }

private:
    Ref<Display> display;
};

Display::Display(App& app) : app(app) {
    ParticleSystem::RecordPaths();
    SetSlot<ScreenReader>(std::make_shared<Reader>(*this));
    OnPhase(Phase::Draw, [self = Ref<Display>(this)] {
        if (self && std::exchange(self->wanted, false)) self->Draw();
    });
}

void Display::Finish() const { glFinish(); }

Texture Display::ReadPixels() const {
    Texture picture(app.screen.size.x, app.screen.size.y);
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // OpenGL hands over the bottom row first, while a Texture starts at the top.
    picture.FlipVertically();
    return picture;
}

void Display::Draw() {
    stats = {};
    // Gathered even when it is hidden, so that a new map is built and baked behind its loading cover.
    const DrawList list = GatherScene();
    const GuiView guiView = GetGui().View();
    if (!guiView.CoversWindow()) {
        target.Begin(app.screen.Resolution(), app.screen.qualityLevel, app.clock.targetFrameRate);
        scene.Draw(list, stats);
        target.End(app.screen.size, stats);
    }
    stats += gui.Draw(guiView);
    scene.DrawOverlay(list, stats);
}

}  // namespace engine
