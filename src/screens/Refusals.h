#pragma once

#include <string>

#include "engine/runtime/Event.h"

// The messages with which a menu screen turns the player down.

// One button, "OK, I'M FINE", which closes it.
void Refuse(std::string title);
// "OK, I'M FINE" and "BUY". Both close it; `buy` runs once it is gone.
void OfferToBuy(std::string title, engine::Action buy = {});
