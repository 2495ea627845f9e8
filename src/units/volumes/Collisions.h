#pragma once

#include "engine/runtime/Object.h"

class IUnit;

// Reports the units that touch the trigger volume on its object.
class BoxCollision final : public engine::Component {
public:
    engine::Event<IUnit&> OnEnter;
    engine::Event<IUnit&> OnExit;

    // On the default layer it touches nothing; on the hit layer it reports also those already inside.
    void SetLayer(int layer) { object.layer = layer; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// Reports whatever touches the sphere on its object: a bot's senses.
class SphereCollision final : public engine::Component {
public:
    engine::Event<engine::Object&> OnEnter;
    engine::Event<engine::Object&> OnExit;

    void SetRadius(float radius);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

enum class WeaponType { Sword, Shield };

// The same for a volume on a weapon.
class WeaponCollision final : public engine::Component {
public:
    WeaponType weaponType = WeaponType::Sword;
    engine::Event<IUnit&, WeaponType> OnEnter;
    engine::Event<IUnit&, WeaponType> OnExit;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
