/*
 * Translates the physics engine's trigger calls into events. The box and weapon volumes look for
 * an IUnit on the touching collider's own object and drop whatever has none, while the sphere
 * passes on every object, so its listeners must sort out the units themselves.
 */
#include "units/volumes/Collisions.h"

#include "engine/physics/Collider.h"
#include "units/IUnit.h"

void BoxCollision::OnTriggerEnter(engine::Collider& other) {
    if (IUnit* unit = other.object.Get<IUnit>()) OnEnter.Raise(*unit);
}

void BoxCollision::OnTriggerExit(engine::Collider& other) {
    if (IUnit* unit = other.object.Get<IUnit>()) OnExit.Raise(*unit);
}

void WeaponCollision::OnTriggerEnter(engine::Collider& other) {
    if (IUnit* unit = other.object.Get<IUnit>()) OnEnter.Raise(*unit, weaponType);
}

void WeaponCollision::OnTriggerExit(engine::Collider& other) {
    if (IUnit* unit = other.object.Get<IUnit>()) OnExit.Raise(*unit, weaponType);
}

void SphereCollision::SetRadius(float radius) { object.Require<engine::SphereCollider>().radius = radius; }

void SphereCollision::OnTriggerEnter(engine::Collider& other) { OnEnter.Raise(other.object); }

void SphereCollision::OnTriggerExit(engine::Collider& other) { OnExit.Raise(other.object); }
