#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/physics/Physics.h"

class DynamicUnit;

// Keeps track of the units of a match on this client, and knows which of them is the local hero.
class UnitManager final : public SceneSingleton<UnitManager> {
public:
    std::vector<engine::Ref<DynamicUnit>> aiUnits;
    std::vector<engine::Ref<DynamicUnit>> playerUnits;  // the humans' heroes, the local one too
    engine::Ref<engine::Object> aiContainer;            // the parent of every bot
    engine::Ref<DynamicUnit> player;                    // the local hero; null before it is spawned
    int playerLiveCount = 0;

    // Null also in a scene without a unit manager.
    static DynamicUnit* LocalHero();

    // Lists a unit that has just come into the room, by its player type, and gives it a team of its own.
    void AddUnit(DynamicUnit& unit);
    // All but the local hero.
    void HideAllUnit();
    // The bots' bars.
    void HideAllHealthBar();
    // The bots' bars and the local hero's.
    void SetActiveAllHealthUI(bool isActive);

    // The T of every collider that touches the sphere, nearest first. With a tag, only of objects that carry it.
    template <class T>
    static std::vector<T*> FindUnitsQuick(engine::Vec3 position, float radius, std::string_view tag = {},
                                          engine::LayerMask layers = engine::allLayers) {
        std::vector<T*> found;
        for (const engine::Collider* collider : engine::OverlapSphere(position, radius, layers)) {
            if (!tag.empty() && collider->object.tag != tag) continue;
            if (T* component = collider->object.Get<T>()) found.push_back(component);
        }
        return found;
    }

private:
    int teamIdSequence = 1;
};
