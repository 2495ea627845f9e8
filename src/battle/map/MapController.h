#pragma once

#include <vector>

#include "core/Singleton.h"

// The points of the loaded map.
class MapController final : public SceneSingleton<MapController> {
public:
    std::vector<engine::Ref<engine::Transform>> unitPos;  // where heroes start; bots also patrol between them
    std::vector<engine::Ref<engine::Transform>> aiPos;    // where bots start
    std::vector<engine::Ref<engine::Transform>> expPos;   // where orbs lie
};
