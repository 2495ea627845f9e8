#pragma once

#include "engine/runtime/Object.h"

class CanvasMainBattle;

namespace engine {
class Resources;
}

namespace content {

// Everything that lies over a fight, from the counters to the stick.
void AddHud(CanvasMainBattle& canvas);
// The stick, the attack button, the skills and the item slots, with their keys.
void AddControls(engine::Object& hud);
// The load-map screen's list of what the best places pay.
void AddPrizes(engine::Object& screen);

// The victory, defeat and pause popups.
void RegisterBattlePopups(engine::Resources& resources);

}  // namespace content
