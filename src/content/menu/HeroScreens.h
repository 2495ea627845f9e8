#pragma once

namespace engine {
class Object;
class Resources;
}  // namespace engine

// The layouts of the screens round the hero on show.
namespace content::menu {

void BuildMainMenu(engine::Object& root);
void BuildFirstRun(engine::Object& root);
void BuildHeroUpgrade(engine::Object& root);
// These two with the cells of their lists.
void RegisterLoadout(engine::Resources& resources);
void RegisterEquipmentPage(engine::Resources& resources);

}  // namespace content::menu
