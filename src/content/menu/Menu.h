#pragma once

namespace engine {
class Resources;
}

namespace content {

// "MenuScene", with the main menu and the screens of heroes and equipment. The game opens on the scene added first.
void RegisterMenu(engine::Resources& resources);

}  // namespace content
