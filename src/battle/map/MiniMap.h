#pragma once

#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

// The HUD's minimap: the map's picture slides beneath a fixed portrait of the local hero.
class MiniMap final : public engine::Component {
public:
    engine::Ref<engine::Image> map;
    engine::Ref<engine::Image> iconPlayer;
    float timeUpdatePos = 0.1f;

    // Where the picture lies, in canvas units, for each of the four places in the world (x, z) below.
    engine::Vec2 posUITop{0, -160};
    engine::Vec2 posUIRight{-223, 0};
    engine::Vec2 posUIBotton{0, 209};
    engine::Vec2 posUILeft{279, 0};
    engine::Vec2 posLocalTop{0, 55};
    engine::Vec2 posLocalRight{60, 0};
    engine::Vec2 posLocalBotton{0, -60};
    engine::Vec2 posLocalLeft{-70, 0};

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    engine::Routine IEIcon();
    engine::Routine IEUpDataPos();
    void UpdatePosPlayer();
};
