#pragma once

#include "engine/device/SceneRenderer.h"
#include "engine/device/ViewTarget.h"
#include "engine/device/gui/GuiRenderer.h"
#include "engine/runtime/Ref.h"

namespace engine {

class App;

// Draws an App into the window whose context is current: the 3D view at its resolution, and the GUI sharp over it.
// It also serves the App's screen captures.
class Display final : public Tracked {
public:
    explicit Display(App& app);

    // Has the App's next frame drawn, at the place in the frame where drawing belongs.
    void DrawNextFrame() { wanted = true; }
    DrawStats LastStats() const { return stats; }
    // Waits until the picture has really been drawn, which matters only to a stopwatch.
    void Finish() const;
    // The last picture. Read it before the window presents it.
    Texture ReadPixels() const;

private:
    class Reader;

    void Draw();

    App& app;
    SceneRenderer scene;
    ViewTarget target;
    GuiRenderer gui;
    DrawStats stats;
    bool wanted = false;
};

}  // namespace engine
