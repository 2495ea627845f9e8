#pragma once

#include "core/Constants.h"
#include "core/GameTypes.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"

class IBullet;
class IUnit;

// Given as {this, &Skill::HandleHit}. The unit is null for a contact with something else, such as a wall.
using BulletContact = engine::Callback<IBullet&, IUnit*>;

// What a bullet is told before it starts.
struct BulletData {
    engine::Ref<IUnit> attacker{};
    engine::Ref<IUnit> victim{};  // at whom it was aimed
    engine::Vec3 startPosition{};
    engine::Vec3 endPosition{};
    BulletContact onEnter{};
    BulletContact onExit{};
    engine::Callback<IBullet&> onFinish{};  // a projectile or a single-contact bullet ends
    int layerDetect = LayerConstants::AttackAlly;
    engine::Vec3 rotationDirection{};
    float localScale = 1;
    bool canTriggerFinish = false;  // it ends at its first contact
    bool canTriggerOwner = false;   // it touches its attacker too
};

// The same for a hit volume.
struct ColliderBulletData : BulletData {
    engine::Vec3 size{};
    float limitAngle = 0;   // degrees; 0 hits all round
    float timeTrigger = 0;  // seconds that it lives; 0 for until it is disposed
    EffectPositionType effectPositionType = EffectPositionType::None;  // the attacker's body point that it follows
};
