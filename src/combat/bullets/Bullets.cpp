#include "combat/bullets/Bullets.h"

#include "combat/effects/EffectPool.h"
#include "core/GamePlayUtility.h"
#include "core/InvokeUtility.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Clock.h"
#include "units/IUnit.h"

using engine::Vec3;

namespace {

constexpr float flightTimeSlack = 0.2f;
constexpr float arrivalDistance = 0.01f;

}  // namespace

void ArrowBullet::Init() {
    IBullet::Init();
    timeRemain = glm::distance(bulletData->endPosition, transform.Position()) / speed + flightTimeSlack;
    hasArrived = false;
}

// It ends only once a physics step has seen it at its end point. Ending it as soon as the end lay within one frame's
// flight would stop it that much short, and an arrow aimed at a unit's centre would miss whenever a frame is long.
void ArrowBullet::OnPhysicsStep() {
    hasArrived = IsLive() && glm::distance(transform.Position(), bulletData->endPosition) < arrivalDistance;
}

void ArrowBullet::OnFrame() {
    if (!IsLive()) return;
    timeRemain -= engine::DeltaTime();
    if (hasArrived || timeRemain <= 0) return Finish();
    Advance(speed * engine::DeltaTime());
}

void ArrowBullet::Advance(float step) {
    transform.SetPosition(engine::MoveTowards(transform.Position(), bulletData->endPosition, step));
}

void ArrowBullet::Touch(IUnit* unit) {
    const EffectData impact(Attacker(), unit, ConfigConstants::DefaultEffectDuration, transform.Position(),
                            transform.Forward());
    IBullet::Touch(unit);
    EffectPool::Play(impactEffectTemplate, impact);
}

void CurverArrowBullet::Init() {
    ArrowBullet::Init();
    launchPos = transform.Position();
    samplePos = launchPos;
}

void CurverArrowBullet::Advance(float step) {
    samplePos = engine::MoveTowards(samplePos, bulletData->endPosition, step);
    const float length = glm::distance(launchPos, bulletData->endPosition);
    const float progress = engine::InverseLerp(0, length, glm::distance(launchPos, samplePos));
    const Vec3 position = samplePos + engine::worldUp * animationCurve.Evaluate(progress) * length;
    transform.LookAt(position);
    transform.SetPosition(position);
}

void HitVolume::SetData(const ColliderBulletData& data) {
    IBullet::SetData(data);
    limitAngle = data.limitAngle;
    timeTrigger = data.timeTrigger;
}

void HitVolume::Init() {
    IBullet::Init();
    if (timeTrigger > 0) Invoke(&IBullet::Dispose, timeTrigger);
}

// The cone lies on the ground: a volume at chest height would otherwise miss the feet right in front of it.
void HitVolume::OnTriggerEnter(engine::Collider& other) {
    if (!IsLive()) return;
    const Vec3 toOther = engine::Flat(other.transform.Position() - transform.Position());
    if (limitAngle > 0 && engine::Angle(engine::Flat(bulletData->rotationDirection), toOther) > limitAngle) return;
    IBullet::OnTriggerEnter(other);
}

void BoxBullet::SetData(const ColliderBulletData& data) {
    HitVolume::SetData(data);
    limitAngle = data.limitAngle / 2;
    object.Require<engine::BoxCollider>().size = data.size;
}

void SphereBullet::SetData(const ColliderBulletData& data) {
    HitVolume::SetData(data);
    object.Require<engine::SphereCollider>().radius = data.size.x;
}

void SphereDynamicBullet::SetData(const ColliderBulletData& data) {
    SphereBullet::SetData(data);
    effectType = data.effectPositionType;
}

void SphereDynamicBullet::OnFrame() {
    if (const IUnit* attacker = Attacker())
        transform.SetPosition(GamePlayUtility::GetEffectPosition(*attacker, effectType));
}

void TrapBullet::OnEnable() { object.Require<engine::Collider>().SetEnabled(false); }

void TrapBullet::SetTrapTime(float delayActiveTime, float duration) {
    InvokeUtility::Invoke(this, &TrapBullet::Arm, delayActiveTime);
    InvokeUtility::Invoke(this, &IBullet::Dispose, duration);
}

void TrapBullet::Arm() { object.Require<engine::Collider>().SetEnabled(true); }

// One that is laid against a wall is not used up by it.
void TrapBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.object.Get<IUnit>()) IBullet::OnTriggerEnter(other);
}
