#pragma once

#include <string>

#include "ui/panels/PanelType.h"

class UIMenuManager;

namespace engine {
class Resources;
}

namespace content::kit {

// The path under which a screen's or a popup's template has to be registered. POPUP_ types are popups.
std::string PanelPath(PanelType type);

// For a scene's function: adds the canvas with its panel manager, the toast, the two loading covers and the sound
// manager. The full cover hides the scene for its first second. `mainMenu` is opened when the scene starts.
UIMenuManager& AddSceneInterface(PanelType mainMenu = PanelType::NONE);

// The message popup, the reward views, and what stands in for ads and for the store's dialog.
void RegisterKit(engine::Resources& resources);

}  // namespace content::kit
