/*
 * Chooses once, at creation, which side of the screen the canvas scales by.
 */
#include "ui/widgets/SmallComponents.h"

#include "engine/gui/Canvas.h"
#include "engine/runtime/Screen.h"

void AdjustCanvas::OnCreate() {
    constexpr float referenceRatio = 9.0f / 16;
    const engine::Vec2 screen = engine::GetScreen().Size();
    // A screen of 2400 by 1080 gives 0.45, below 0.5625, so height is matched.
    object.Require<engine::CanvasScaler>().SetMatchWidthOrHeight(screen.y / screen.x < referenceRatio ? 1.0f : 0.0f);
}
