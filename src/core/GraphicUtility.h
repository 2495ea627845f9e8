#pragma once

#include "core/GameTypes.h"

namespace GraphicUtility {

// Sets the quality level, and the share of the window's size at which the 3D view is drawn: 70, 85 or 100 percent.
void SetGraphicResolution(GraphicSetingType type);

}  // namespace GraphicUtility
