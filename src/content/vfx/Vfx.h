#pragma once

#include "engine/runtime/Object.h"

namespace engine {
class ParticleSystem;
}

// The looks of combat. Each function adds one child to `parent` and faces +z. A particle effect returns its root
// system, whose Play, Stop and Clear carry to the rest; none plays by itself. Rename or move the child as needed.
namespace content::vfx {

using Effect = engine::ParticleSystem& (*)(engine::Object& parent);
using Model = engine::Object& (*)(engine::Object& parent);

// Flashes, over within 0.5 s. Centred on the point of impact.
engine::ParticleSystem& HitSparks(engine::Object& parent);
engine::ParticleSystem& HeavyHit(engine::Object& parent);
engine::ParticleSystem& ArrowHit(engine::Object& parent);
engine::ParticleSystem& FireHit(engine::Object& parent);
engine::ParticleSystem& IceHit(engine::Object& parent);
engine::ParticleSystem& LightHit(engine::Object& parent);
engine::ParticleSystem& StunHit(engine::Object& parent);
engine::ParticleSystem& FireMuzzle(engine::Object& parent);
engine::ParticleSystem& FireCharge(engine::Object& parent);
engine::ParticleSystem& Pickup(engine::Object& parent);

// On the ground, over within 0.5 s unless a time is given.
engine::ParticleSystem& JumpDust(engine::Object& parent);
engine::ParticleSystem& GroundBlast(engine::Object& parent);  // radius 2.2
engine::ParticleSystem& StunAura(engine::Object& parent);     // radius 2.6; 0.8 s
engine::ParticleSystem& VanishSmoke(engine::Object& parent);  // 0.8 s
engine::ParticleSystem& DeathPuff(engine::Object& parent);    // 1 s
engine::ParticleSystem& LevelUp(engine::Object& parent);      // 1.2 s

// The sweeps of skills, over within 0.5 s. On the ground under the caster unless said otherwise.
engine::ParticleSystem& SwordSlash(engine::Object& parent);    // a half circle ahead, radius 2.4
engine::ParticleSystem& SwordStab(engine::Object& parent);     // 2.8 ahead
engine::ParticleSystem& SpearThrust(engine::Object& parent);   // 2.8 ahead
engine::ParticleSystem& SpinSlash(engine::Object& parent);     // radius 2.2, for as long as its duration
engine::ParticleSystem& GladiusSlash(engine::Object& parent);  // as SwordSlash
engine::ParticleSystem& SpinFlare(engine::Object& parent);
engine::ParticleSystem& ClubTrail(engine::Object& parent);    // chips and sparks; looks the same however it is turned
engine::ParticleSystem& SwordWave(engine::Object& parent);    // 3 ahead
engine::ParticleSystem& ShieldWave(engine::Object& parent);   // 3 ahead
engine::ParticleSystem& DazingSwing(engine::Object& parent);  // radius 2.2
engine::ParticleSystem& Cleave(engine::Object& parent);       // radius 3.2
engine::ParticleSystem& SpearWhirl(engine::Object& parent);   // radius 3.2
engine::ParticleSystem& HookThrow(engine::Object& parent);    // from the chest, 6 ahead and back; 0.9 s
engine::ParticleSystem& AxeBlow(engine::Object& parent);      // from the middle of the body

// These go on until stopped. At the feet.
engine::ParticleSystem& RunDust(engine::Object& parent);
engine::ParticleSystem& ShadowSmoke(engine::Object& parent);
engine::ParticleSystem& ChargeGuard(engine::Object& parent);
engine::ParticleSystem& ShadowWake(engine::Object& parent);
engine::ParticleSystem& SpearWake(engine::Object& parent);
engine::ParticleSystem& RampageWake(engine::Object& parent);
engine::ParticleSystem& Roots(engine::Object& parent);
engine::ParticleSystem& Frost(engine::Object& parent);
engine::ParticleSystem& Haste(engine::Object& parent);
engine::ParticleSystem& Healing(engine::Object& parent);
engine::ParticleSystem& DamageUp(engine::Object& parent);
engine::ParticleSystem& AttackSpeedUp(engine::Object& parent);
engine::ParticleSystem& CriticalUp(engine::Object& parent);
// At the middle of the body.
engine::ParticleSystem& Flames(engine::Object& parent);
engine::ParticleSystem& StormBurn(engine::Object& parent);
engine::ParticleSystem& Bleeding(engine::Object& parent);
engine::ParticleSystem& LifeDrain(engine::Object& parent);
engine::ParticleSystem& ShieldBubble(engine::Object& parent);
engine::ParticleSystem& Ward(engine::Object& parent);  // proof against debuffs
// At the head point, 1.5 above the feet.
engine::ParticleSystem& StunStars(engine::Object& parent);
engine::ParticleSystem& Silence(engine::Object& parent);
engine::ParticleSystem& Blindness(engine::Object& parent);

// Models. What glows, trails or bobs in them does so by itself while they are active.
engine::Object& Arrow(engine::Object& parent);  // the tip leads along +z
engine::Object& FireArrow(engine::Object& parent);
engine::Object& IceArrow(engine::Object& parent);
engine::Object& LightArrow(engine::Object& parent);
engine::Object& Basketball(engine::Object& parent);
engine::Object& Trap(engine::Object& parent);     // on the ground, radius 0.7
engine::Object& Barrier(engine::Object& parent);  // on the ground, 4 wide, 1.5 high, 0.8 deep
// At the feet, pointing the way the unit faces: tells the player's own hero from a bot of the same kind.
engine::Object& HeroMarker(engine::Object& parent);
// Pick-ups float about their origin, which belongs about 0.55 above the ground.
engine::Object& ExpOrb(engine::Object& parent);
engine::Object& PotionItem(engine::Object& parent);
engine::Object& ShieldItem(engine::Object& parent);
engine::Object& ToolkitShieldItem(engine::Object& parent);  // in a toolbox
engine::Object& TrapItem(engine::Object& parent);
engine::Object& BarrierItem(engine::Object& parent);
engine::Object& DamageItem(engine::Object& parent);
engine::Object& SpeedItem(engine::Object& parent);
engine::Object& CriticalItem(engine::Object& parent);

}  // namespace content::vfx
