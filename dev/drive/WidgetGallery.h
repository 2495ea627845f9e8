#pragma once

#include "engine/runtime/Scene.h"

// The gallery with every widget of the GUI over it.
void BuildWidgetGallery(engine::Scene& scene);
