#pragma once

#include "engine/device/gui/GuiFonts.h"
#include "engine/device/gui/GuiPen.h"
#include "engine/gui/Text.h"

namespace engine {

// Turns a label into quads: all its rims, then all its letters, so that no rim cuts into a neighbour.
void PaintText(const Text& label, GuiPen& pen, GuiFonts& fonts, GuiAtlas& atlas);

}  // namespace engine
