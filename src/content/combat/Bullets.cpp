/*
 * Supplies the templates from which bullets are built. RegisterBullets pairs each name with a
 * builder and stores it under the path that Bullet gives for that name. Arrows and the ball share
 * BuildProjectile and differ in model, impact effect, speed and component, while traps and bare
 * volumes have builders of their own. The colliders are all triggers, so a bullet notices what it
 * overlaps without pushing it.
 */
#include "content/combat/Bullets.h"

#include "combat/bullets/BulletPool.h"
#include "content/combat/Effects.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

using engine::Object;
using namespace BulletIdConstants;

constexpr float arrowSpeed = 22;
constexpr float arrowRadius = 0.25f;
constexpr float ballSpeed = 13;
constexpr float ballArch = 0.12f;
constexpr float trapRadius = 0.45f;  // less than a unit's, or a trap laid beside a wall would spring on it

template <class Shape>
Shape& AddTrigger(Object& root) {
    auto& collider = root.Add<Shape>();
    collider.isTrigger = true;
    return collider;
}

// A volume has no model, so it cannot be seen, and its collider keeps its default size here.
template <class Volume, class Shape>
void BuildVolume(Object& root) {
    AddTrigger<Shape>(root);
    root.Add<Volume>();
}

template <class Projectile>
Projectile& BuildProjectile(Object& root, vfx::Model model, const char* impact, float speed) {
    model(root);
    AddTrigger<engine::SphereCollider>(root).radius = arrowRadius;
    auto& projectile = root.Add<Projectile>();
    projectile.impactEffectTemplate = impact;
    projectile.speed = speed;
    return projectile;
}

// The lambda copies the pointer to the impact's name, not the text, so the name must live as long
// as the template; the constants of hitEffects do.
engine::Template ArrowTemplate(vfx::Model model, const char* impact) {
    return [=](Object& root) { BuildProjectile<ArrowBullet>(root, model, impact, arrowSpeed); };
}

void BuildBasketball(Object& root) {
    auto& ball = BuildProjectile<CurverArrowBullet>(root, vfx::Basketball, hitEffects::light, ballSpeed);
    // Height over the flight: up to 0.12 at the halfway point, slowing as it rises, then back to
    // 0, gathering speed as a thrown ball does.
    ball.animationCurve = {{0, 0}, {0.5f, ballArch, engine::Ease::OutQuad}, {1, 0, engine::Ease::InQuad}};
}

void BuildTrap(Object& root) {
    vfx::Trap(root);
    auto& collider = AddTrigger<engine::SphereCollider>(root);
    collider.radius = trapRadius;
    // Raised by half its radius, the sphere reaches from 0.225 below the trap's origin to 0.675
    // above it.
    collider.center = {0, trapRadius / 2, 0};
    root.Add<TrapBullet>();
}

}  // namespace

void RegisterBullets(engine::Resources& resources) {
    const std::pair<const char*, engine::Template> templates[] = {
        {Arrow, ArrowTemplate(vfx::Arrow, hitEffects::arrow)},
        {IceArrow, ArrowTemplate(vfx::IceArrow, hitEffects::ice)},
        {FirringArrow, ArrowTemplate(vfx::FireArrow, hitEffects::fire)},
        {LightArrow, ArrowTemplate(vfx::LightArrow, hitEffects::flash)},
        {basketballBullet, BuildBasketball},
        {BindingTrap, BuildTrap},
        {SphereCollider, BuildVolume<SphereBullet, engine::SphereCollider>},
        {SphereDynamicCollider, BuildVolume<SphereDynamicBullet, engine::SphereCollider>},
        {BoxCollider, BuildVolume<BoxBullet, engine::BoxCollider>},
    };
    for (const auto& [name, build] : templates) resources.AddTemplate(Bullet(name), build);
}

}  // namespace content
