#pragma once

#include "engine/runtime/Object.h"

namespace engine {

struct ConvexShape;

// A volume in its object's local space, on its object's layer (0 to 31).
//
// Two colliders are in contact when they overlap, at least one is a trigger, their layers collide, and they are not
// both static nor parts of one RigidBody. Both objects then hear OnTriggerEnter, OnTriggerStay in every later physics
// step, and OnTriggerExit. Fast movers are swept along their way, so nothing tunnels; a leap across the map is not.
// A change of layer ends a collider's contacts with an exit, and begins anew those that still hold. Disabling or
// destroying it drops them without a word, so a pooled volume starts with none.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    // For scenery: its place, size and layer are read once after it is enabled, and from then on it costs nothing.
    bool isStatic = false;

    // In the world. A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    virtual ConvexShape WorldShape() const = 0;

protected:
    // The numbers that decide its size, for noticing a change.
    virtual Vec3 Dimensions() const = 0;

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ConvexShape WorldShape() const override;

private:
    Vec3 Dimensions() const override { return Vec3{radius}; }
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    ConvexShape WorldShape() const override;

private:
    Vec3 Dimensions() const override { return size; }
};

// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // from tip to tip

    ConvexShape WorldShape() const override;

private:
    Vec3 Dimensions() const override { return {radius, height, radius}; }
};

}  // namespace engine
