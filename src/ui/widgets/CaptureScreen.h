#pragma once

#include "engine/runtime/Object.h"

// Saves the screen as "Capture<local date and time>.png" in the data folder, never over an earlier capture.
class CaptureScreen final : public engine::Component {
public:
    int width = 1920;  // pixels from the bottom left; black beyond the window
    int height = 1080;

    void CaptureScreenShot() { StartRoutine(IEScreenShot()); }

private:
    engine::Routine IEScreenShot();
};
