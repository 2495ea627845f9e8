#pragma once

#include <string>

#include "engine/runtime/Event.h"

// The messages with which a menu screen turns the player down.

inline constexpr char refusalAccepted[] = "OK, I'M FINE";

// One button, which closes it; `then` runs once it is gone.
void Refuse(std::string title, std::string caption = refusalAccepted, engine::Action then = {});
// "OK, I'M FINE" and "BUY". Both close it; `buy` runs once it is gone.
void OfferToBuy(std::string title, engine::Action buy = {});
