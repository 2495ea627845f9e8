/*
 * Registers the looks of the effects that the skills start by name. Where a skill places its
 * effect away from the middle of its hit volume, a small wrapper builds the look and moves it by
 * the opposite offset, so that the picture and the hit agree.
 */
#include "content/skills/SkillEffects.h"

#include "combat/skills/heroes/ClavamusSkills.h"
#include "combat/skills/heroes/SamniteSkills.h"
#include "content/combat/Effects.h"
#include "content/skills/Skills.h"
#include "content/vfx/Emitters.h"

namespace content {
namespace {

using engine::Object;
using engine::ParticleSystem;
using engine::Vec3;

// The skills place some effects off the middle of their hit volumes; these move the look back onto it.
ParticleSystem& Shifted(ParticleSystem& particles, Vec3 offset) {
    particles.transform.SetLocalPosition(offset);
    return particles;
}

// Has to follow the skill's own distance: if that changes and this doesn't, the blast appears
// beside the hit.
constexpr Vec3 backToClavamus{0, 0, -2.1f};  // his ClubBlastDistance

ParticleSystem& LandingBlast(Object& parent) { return Shifted(vfx::GroundBlast(parent), backToClavamus); }

ParticleSystem& SwingBlast(Object& parent) { return Shifted(vfx::DazingSwing(parent), backToClavamus); }

ParticleSystem& SmashBlast(Object& parent) {
    // Only the height is taken back. The forward part stays, since the hit sphere of this skill
    // starts just as far ahead.
    return Shifted(vfx::GroundBlast(parent), {0, -ClavamusSkill3::blastOffset.y, 0});
}

ParticleSystem& SwordWave(Object& parent) { return Shifted(vfx::SwordWave(parent), -SamniteSkill7::trailOffset); }

ParticleSystem& ShieldWave(Object& parent) { return Shifted(vfx::ShieldWave(parent), -SamniteSkill7::trailOffset); }

}  // namespace

void RegisterSkillEffects(engine::Resources& resources) {
    using enum EffectPositionType;
    using namespace skillEffects;
    // A name used by a skill needs a row here; body part and sound are optional.
    const std::pair<const char*, EffectLook> flashes[] = {
        {dash, {vfx::JumpDust, Bot, "dash"}},
        {swordWave, {SwordWave}},
        {shieldWave, {ShieldWave}},
        {landingBlast, {LandingBlast}},
        {smashBlast, {SmashBlast}},
        {swingBlast, {SwingBlast}},
        {fireCharge, {vfx::FireCharge, Wrist_L}},
        {fireMuzzle, {vfx::FireMuzzle}},
        {hookThrow, {vfx::HookThrow, Chest, "swing_heavy"}},
        {axeBlow, {vfx::AxeBlow}},
        {cleave, {vfx::Cleave}},
        {spearWhirl, {vfx::SpearWhirl}},
    };
    for (const auto& [name, look] : flashes) AddFlashEffect(resources, name, look);
}

}  // namespace content
