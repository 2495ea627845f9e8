#pragma once

#include "ui/panels/PanelType.h"

namespace engine {
class Button;
}

// The ways from one menu screen to another.

void OpenOnClick(engine::Button& button, PanelType panel);
// The store, on one of its two tabs.
void OpenStoreOnBoxes();
void OpenStoreOnGemsAndCash();
