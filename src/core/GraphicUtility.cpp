/*
 * Turns a graphics setting into a quality level and a drawing size, ignoring unknown settings; at
 * LOW, 1000 becomes 1000 * 70 / 100 = 700.
 */
#include "core/GraphicUtility.h"

#include <array>

#include "engine/runtime/Screen.h"

void GraphicUtility::SetGraphicResolution(GraphicSetingType type) {
    constexpr std::array ResolutionPercent = {70, 85, 100};
    const int level = static_cast<int>(type);
    if (level < 0 || level >= std::ssize(ResolutionPercent)) return;

    engine::Screen& screen = engine::GetScreen();
    screen.SetResolution(screen.size * ResolutionPercent[level] / 100);
    screen.qualityLevel = level;
}
