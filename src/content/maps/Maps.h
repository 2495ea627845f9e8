#pragma once

#include "engine/gui/RectLayout.h"
#include "engine/gui/Sprite.h"

namespace engine {
class Object;
class Resources;
}  // namespace engine

namespace content {

// The arenas, as "StoryLevels/BattleRoyal_<stage>". Each brings its own light, scenery and walkable ground.
void RegisterMaps(engine::Resources& resources);
// Throws a DataError for one that is missing or wrong.
void LoadMapLayouts();

// The menu's backdrop: an arena with its own light, for a camera that looks along +z at a hero standing on `parent`'s
// origin. That is the top of the plinth, which is part of it. It is full for a camera 4 to 12 units away, at any
// height up to 4, and stays so when the hero is framed off centre.
engine::Object& AddMenuBackdrop(engine::Object& parent);

// The HUD's minimap with its frame; about 250 units square suits it.
engine::Object& AddMiniMap(engine::Object& parent, const engine::RectLayout& place);

// A view of a stage's landmark, 16 by 9, painted when first drawn. No sprite for a stage without a map.
engine::Sprite StagePicture(int stage);

}  // namespace content
