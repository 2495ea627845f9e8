/*
 * Runs the life of a pooled bullet: Init places and activates it, trigger contacts go through
 * Touch to the spawner's callbacks, and Finish or Dispose ends it. The canUpdate flag guards
 * contacts and ending, and bulletData is filled from SetData until Dispose.
 */
#include "combat/bullets/IBullet.h"

#include "combat/bullets/BulletPool.h"
#include "core/GamePlayUtility.h"
#include "core/InvokeUtility.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Clock.h"
#include "units/IUnit.h"

void IBullet::Init() {
    const BulletData& data = bulletData.value();
    GamePlayUtility::SetLookRotation(transform, data.rotationDirection);
    transform.SetLocalScale(data.localScale);
    transform.SetPosition(data.startPosition);
    object.layer = data.layerDetect;
    // Set before activation, as contacts are dropped while it is false.
    canUpdate = true;
    object.SetActive(true);
    if (effectParticle) effectParticle->Play();
}

void IBullet::OnTriggerEnter(engine::Collider& other) {
    if (!canUpdate || other.object.layer == LayerConstants::AttackAll) return;
    IUnit* unit = other.object.Get<IUnit>();
    if (!bulletData->canTriggerOwner && unit == Attacker()) return;
    Touch(unit);
    // Checked again because onEnter may have disposed the bullet, which leaves bulletData empty.
    if (canUpdate && bulletData->canTriggerFinish) Finish();
}

// Each callback is called through a copy, as it may end the bullet and so drop the data that holds it.
void IBullet::Touch(IUnit* unit) {
    const BulletContact onEnter = bulletData->onEnter;
    onEnter(*this, unit);
}

void IBullet::OnTriggerExit(engine::Collider& other) {
    if (!canUpdate) return;
    const BulletContact onExit = bulletData->onExit;
    onExit(*this, other.object.Get<IUnit>());
}

void IBullet::Finish() {
    const auto onFinish = bulletData->onFinish;
    // Called before Dispose, so the listener can still read the attacker and victim.
    onFinish(*this);
    Dispose();
}

void IBullet::Dispose() {
    // Clearing the flag first makes a nested call return at once.
    if (!std::exchange(canUpdate, false)) return;
    // No timer of this life may reach into the next.
    CancelInvoke();
    object.layer = LayerConstants::Default;
    Revoke();
    object.SetActive(false);
    bulletData.reset();
    InvokeUtility::Invoke(this, &IBullet::PushToPool, delayPushToPool);
}

void IBullet::PushToPool() {
    if (BulletPool* pool = BulletPool::Instance()) pool->Despawn(this);
}

// Leaves out the last step: with steps of 0.2, a fall from 0.5 away goes to 0.3, then 0.1, and
// stops there.
engine::Routine IBullet::IEFall(engine::Vec3 target, float speed) {
    while (glm::distance(transform.Position(), target) > speed * engine::DeltaTime()) {
        transform.SetPosition(engine::MoveTowards(transform.Position(), target, speed * engine::DeltaTime()));
        co_await engine::NextFrame();
    }
}
