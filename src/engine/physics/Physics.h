#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr int layerCount = 32;
inline constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < layerCount ? LayerMask{1} << layer : 0; }

// The current App's layer matrix. At first every layer collides with every other; switch off the pairs that nobody
// listens to, since each contact is reported in every step.
void SetLayersCollide(int first, int second, bool collide);
// Makes the layer collide with those of the mask and no others.
void SetCollidingLayers(int layer, LayerMask others);
bool LayersCollide(int first, int second);

// The enabled colliders, triggers included, that touch the volume as they stand now; the nearest to its centre first.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = allLayers);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {}, LayerMask layers = allLayers);

}  // namespace engine
