#pragma once

namespace engine {
class Object;
class Resources;
}  // namespace engine

// The layouts of the screens round the hero on show.
namespace content::menu {

void BuildMainMenu(engine::Object& root);
void BuildFirstRun(engine::Object& root);

}  // namespace content::menu
