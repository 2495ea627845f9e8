#pragma once

#include <vector>

#include "battle/zone/Zone.h"
#include "core/Singleton.h"
#include "engine/graphics/Texture.h"

// What the loaded map tells the match: its points, its circles, its picture and how the camera looks at it.
class MapController final : public SceneSingleton<MapController> {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    int minSizeCamera = 30;  // limits of the field of view, in degrees
    int maxSizeCamera = 46;
    engine::Vec3 startRotation{38, 0, 0};

    // Gathered at creation from the containers' children, in their order, which is the same on every client.
    Points expPos;     // where orbs may lie; switched off or not
    Points unitPos;    // where heroes start; bots also patrol between them
    Points aiPos;      // where bots start
    Points shieldPos;  // where the shield items lie that only a toolkit's wearer can take
    engine::Ref<engine::Transform> expPosContainer;
    engine::Ref<engine::Transform> unitPosContainer;
    engine::Ref<engine::Transform> aiPosContainer;
    engine::Ref<engine::Transform> shieldPosContainer;

    // The safe zone's candidates: each first circle holds every point, and each last one lies on open, dry ground.
    std::vector<ZoneCircleBase> firstCircles;
    std::vector<ZoneCircleBase> lastCircles;

    engine::TextureSource picture;  // from above, for the minimap

private:
    void OnCreate() override;
    void OnStart() override;
};
