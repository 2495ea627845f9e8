#pragma once

#include <string_view>

#include "engine/runtime/App.h"

// The player's hands for tests. Everything goes through the App's Input, so whatever lies on top gets the touch.
// Each helper steps the App by the frames that it takes. Points are window pixels from the bottom left.

// The centre of the visible element of that name (see FindElementByName), or else of the label with that text.
// Throws when there is none.
engine::Vec2 CenterOf(engine::App& app, std::string_view nameOrText);

void FingerDown(engine::App& app, engine::Vec2 point, int finger = 0);
void FingerMove(engine::App& app, engine::Vec2 point, int finger = 0);
void FingerUp(engine::App& app, engine::Vec2 point, int finger = 0);

void Tap(engine::App& app, engine::Vec2 point);
void Tap(engine::App& app, std::string_view nameOrText);
// Presses, moves evenly for that long, and lifts.
void Drag(engine::App& app, engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);

// Holds a key for that long, and for one frame at least.
void StrikeKey(engine::App& app, engine::Key key, float seconds = 0);
void TypeText(engine::App& app, std::string_view text);
