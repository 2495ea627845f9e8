#pragma once

#include "engine/runtime/Scene.h"

// A scene that shows every feature of the 3D view at once, with as much in sight as a fight has.
void BuildGallery(engine::Scene& scene);
