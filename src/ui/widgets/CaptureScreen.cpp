/*
 * Waits for the end of the frame, takes the picture as PNG data and writes it under a name not yet
 * in use. A failed capture and a failed write end in the same error log.
 */
#include "ui/widgets/CaptureScreen.h"

#include <fmt/chrono.h>

#include "engine/graphics/ScreenCapture.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"

namespace {

// The hour is that of the 12-hour clock, so a name can come round again.
std::string UnusedName() {
    const engine::Clock& clock = engine::GetClock();
    const std::string stem = fmt::format("Capture{:%Y%m%d%I%M%S}", fmt::gmtime(clock.Date() + clock.UtcOffset()));
    std::string name = stem + ".png";
    // If the plain name is taken, the endings "-2.png", "-3.png" and so on are tried.
    for (int copy = 2; engine::GetFiles().Exists(name); ++copy) name = fmt::format("{}-{}.png", stem, copy);
    return name;
}

}  // namespace

engine::Routine CaptureScreen::IEScreenShot() {
    co_await engine::EndOfFrame();
    const std::optional<std::string> picture = engine::CaptureScreenPng(width, height);
    const engine::FileResult result =
        picture ? engine::GetFiles().Replace(UnusedName(), *picture) : engine::FileResult{"there is no window"};
    if (!result) engine::LogError("[Capture] The picture was not saved: " + result.error);
}
