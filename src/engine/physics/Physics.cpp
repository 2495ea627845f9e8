/*
 * Offers the layer matrix and the overlap queries as free functions, whose calls all end up in the
 * PhysicsWorld in its slot.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Slot.h"

namespace engine {

void SetLayersCollide(int first, int second, bool collide) {
    Slot<PhysicsWorld>().SetLayersCollide(first, second, collide);
}

void SetCollidingLayers(int layer, LayerMask others) {
    // Goes through all 32 layers, the given one too, so a mask of 1 for layer 0 leaves it
    // colliding with itself alone.
    for (int other = 0; other < layerCount; ++other) SetLayersCollide(layer, other, others & LayerBit(other));
}

bool LayersCollide(int first, int second) { return Slot<PhysicsWorld>().LayersCollide(first, second); }

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Slot<PhysicsWorld>().Overlap({center, {}, radius}, layers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers) {
    return Slot<PhysicsWorld>().Overlap(ConvexShape::Box(center, size, rotation), layers);
}

}  // namespace engine
