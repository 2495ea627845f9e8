#pragma once

namespace engine {
class Object;
class Resources;
}  // namespace engine

class Zone;

namespace content {

// "BattleScene" and its load-map screen. Opened by itself, the scene plays stage 0 against bots.
void RegisterBattle(engine::Resources& resources);

// For the function of either scene: the event bus, the start-up component and the network manager.
void AddGameServices();

// The pieces of the battle scene.
Zone& AddZone(engine::Object& parent);
void AddCountdown(engine::Object& canvas);
void BuildLoadMap(engine::Object& root);

}  // namespace content
