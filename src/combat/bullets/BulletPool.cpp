/*
 * Takes bullets and hit volumes from the scene's pool, fills in their data and starts them. Launch
 * and Shoot do this for a bullet by name, while Open goes through SpawnAndSetData and SpawnVolume,
 * which merge shape, callbacks and options into one ColliderBulletData. The order is spawn,
 * SetData, Init on each path, and whoever calls SpawnAndSetData directly has to call Init
 * afterwards.
 */
#include "combat/bullets/BulletPool.h"

#include "core/Log.h"
#include "units/IUnit.h"

using engine::Vec3;

IBullet* BulletPool::Launch(const std::string& name, BulletData data) {
    BulletPool* pool = Instance();
    IBullet* bullet = pool ? pool->Spawn(name) : nullptr;
    if (!bullet) return nullptr;
    // Init reads the data with value(), which throws if none has been set.
    bullet->SetData(std::move(data));
    bullet->Init();
    return bullet;
}

IBullet* BulletPool::Shoot(const std::string& name, IUnit& attacker, Vec3 start, Vec3 end, BulletContact onEnter,
                           IUnit* victim) {
    // From (0, 1, 0) to (3, 1, 4) the direction is (3, 0, 4), 5 long; an ArrowBullet at speed 10
    // then gets 5 / 10 + 0.2 = 0.7 s to arrive.
    return Launch(name, {.attacker = attacker,
                         .victim = victim,
                         .startPosition = start,
                         .endPosition = end,
                         .onEnter = std::move(onEnter),
                         .rotationDirection = end - start,
                         .canTriggerFinish = true});
}

HitVolume* BulletPool::Open(const TriggerCollisionData& triggerSkill, BulletContact onEnter,
                            const VolumeOptions& options) {
    BulletPool* pool = Instance();
    HitVolume* volume = pool ? pool->SpawnAndSetData(triggerSkill, std::move(onEnter), options) : nullptr;
    if (volume) volume->Init();
    return volume;
}

HitVolume* BulletPool::SpawnAndSetData(const TriggerCollisionData& triggerSkill, BulletContact onEnter,
                                       const VolumeOptions& options) {
    ColliderBulletData data;
    data.startPosition = triggerSkill.StartPosition();
    data.rotationDirection = triggerSkill.Direction();
    data.size = triggerSkill.size;
    data.limitAngle = triggerSkill.limitAngle;
    data.onEnter = std::move(onEnter);
    return SpawnVolume(triggerSkill.colliderType, std::move(data), options);
}

HitVolume* BulletPool::SpawnAndSetData(Vec3 position, float radius, BulletContact onEnter, float angle,
                                       const VolumeOptions& options) {
    ColliderBulletData data;
    data.startPosition = position;
    // SphereBullet takes its radius from size.x alone.
    data.size = {radius, 0, 0};
    data.limitAngle = angle;
    data.onEnter = std::move(onEnter);
    return SpawnVolume(ColliderType::Sphere, std::move(data), options);
}

HitVolume* BulletPool::SpawnVolume(ColliderType shape, ColliderBulletData data, const VolumeOptions& options) {
    // Only spheres come in a following kind; a box is spawned under the same name whatever the
    // effect type.
    const bool staysPut = options.effectType == EffectPositionType::None;
    const char* sphere = staysPut ? BulletIdConstants::SphereCollider : BulletIdConstants::SphereDynamicCollider;
    auto* volume =
        dynamic_cast<HitVolume*>(Spawn(shape == ColliderType::Box ? BulletIdConstants::BoxCollider : sphere));
    // Null covers both a failed spawn and an object that is no HitVolume.
    if (!volume) {
        Log::Error("[Bullet] Not implement: ", shape);
        return nullptr;
    }
    data.attacker = options.attacker;
    data.endPosition = data.startPosition;
    data.onExit = options.onExit;
    data.onFinish = options.onFinish;
    data.layerDetect = options.layer;
    data.canTriggerFinish = options.canTriggerFinish;
    data.timeTrigger = options.time;
    data.effectPositionType = options.effectType;
    // This has to go through HitVolume: SetData on an IBullet takes a plain BulletData and would
    // cut off size, angle and time.
    volume->SetData(data);
    return volume;
}
