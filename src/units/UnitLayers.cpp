/*
 * Allows contact only between the listed pairs of layers, clearing the whole matrix first so that
 * no earlier pair stays on.
 */
#include "units/UnitLayers.h"

#include "engine/physics/Physics.h"

void UnitLayers::SetUpContacts() {
    constexpr std::pair<int, int> touching[] = {
        {unit, hit}, {unit, area}, {unit, sense}, {hit, wall}, {hit, barrier}, {sense, hit}, {sense, area},
    };
    for (int layer = 0; layer < engine::layerCount; ++layer) engine::SetCollidingLayers(layer, 0);
    for (const auto& [first, second] : touching) engine::SetLayersCollide(first, second, true);
}
