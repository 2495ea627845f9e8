#pragma once

#include <string>

#include "combat/bullets/Bullets.h"
#include "core/IPoolObject.h"
#include "units/volumes/TriggerData.h"

// The names of the bullet templates.
namespace BulletIdConstants {

inline constexpr const char* Arrow = "Arrow";
inline constexpr const char* BindingTrap = "BindingTrap";
inline constexpr const char* IceArrow = "IceArrow";
inline constexpr const char* FirringArrow = "FirringArrow";
inline constexpr const char* LightArrow = "LightArrow";
inline constexpr const char* SphereCollider = "SphereCollider";
inline constexpr const char* SphereDynamicCollider = "SphereDynamicCollider";
inline constexpr const char* BoxCollider = "BoxCollider";

inline std::string Bullet(const std::string& name) { return "Bullets/" + name; }

}  // namespace BulletIdConstants

// How a hit volume behaves, beyond its shape.
struct VolumeOptions {
    float time = ConfigConstants::TimeTriggerDefault;
    EffectPositionType effectType = EffectPositionType::None;  // a sphere follows this body point of the attacker
    IUnit* attacker = nullptr;                                 // whom it does not touch
    int layer = LayerConstants::AttackAlly;
    BulletContact onExit{};
    engine::Callback<IBullet&> onFinish{};
    bool canTriggerFinish = false;
};

// The scene's pool of projectiles and hit volumes. The static functions give null in a scene without one.
class BulletPool final : public IPoolObject<BulletPool, IBullet> {
public:
    // Spawns a bullet and starts it.
    static IBullet* Launch(const std::string& name, BulletData data);
    // The same for an arrow that ends at the first thing it touches.
    static IBullet* Shoot(const std::string& name, IUnit& attacker, engine::Vec3 start, engine::Vec3 end,
                          BulletContact onEnter, IUnit* victim = nullptr);
    // The same for a hit volume.
    static HitVolume* Open(const TriggerCollisionData& triggerSkill, BulletContact onEnter,
                           const VolumeOptions& options = {});

    // A volume that has its data and waits for Init.
    HitVolume* SpawnAndSetData(const TriggerCollisionData& triggerSkill, BulletContact onEnter,
                               const VolumeOptions& options);
    HitVolume* SpawnAndSetData(engine::Vec3 position, float radius, BulletContact onEnter, float angle,
                               const VolumeOptions& options);

private:
    HitVolume* SpawnVolume(ColliderType shape, ColliderBulletData data, const VolumeOptions& options);
};
