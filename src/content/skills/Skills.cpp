/*
 * Equips heroes with their skills. A table of recipes pairs a hero and a skill id with a function
 * that adds the component and sets its hit volume, aim shape, effects and speed; Build then gives
 * it the id, the animation and the sound. AddHeroSkills adds the skills a hero carries, while
 * AddHeroSkill adds a single one by id. Helpers such as Sphere, Lane and ConeOf keep the aim tied
 * to the hit.
 */
#include "content/skills/Skills.h"

#include <stdexcept>

#include "combat/skills/heroes/BloodaxeSkills.h"
#include "combat/skills/heroes/ChaserSkills.h"
#include "combat/skills/heroes/ClavamusSkills.h"
#include "combat/skills/heroes/SagittariusSkills.h"
#include "combat/skills/heroes/SamniteSkills.h"
#include "content/combat/Effects.h"
#include "content/skills/SkillEffects.h"
#include "content/units/Units.h"
#include "core/PathConstants.h"
#include "data/tables/UnitTables.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Enum.h"
#include "units/DynamicUnit.h"
#include "units/animation/StateParticles.h"
#include "units/volumes/Collisions.h"

// Each skill's aim shape is derived from its hit volume, so that the indicator covers what gets hit. A step or a dash
// is fast enough to be over when its clip strikes, and no slower than its longest range, to which a speed also cuts it.
namespace content {
namespace {

using engine::Object;
using engine::ParticleSystem;

constexpr float arrowLaneWidth = 0.9f;
constexpr float volumeHeight = 1.8f;

template <class Skill>
Skill& Add(DynamicUnit& hero, const char* hitEffect = "") {
    // The hero must already have this child, as the result is used without a check. Each skill
    // gets an object of its own below it, named after its class.
    Object& container = *hero.object.FindChild(skillsObject);
    Skill& skill = container.AddChild(engine::TypeName(typeid(Skill))).template Add<Skill>();
    skill.triggerEffect = hitEffect;
    return skill;
}

// Particles on the hero under the name by which his skills look for them. Two skills may ask for the same.
ParticleSystem& Carry(DynamicUnit& hero, const char* name, vfx::Effect effect) {
    // The first caller decides the look: a later one gets the same particles and its own effect is
    // not used. That is how Smash and StunningSwing share one club trail, and Flurry and Spin one
    // spin slash.
    if (const Object* carried = hero.object.FindChild(name)) return carried->Require<ParticleSystem>();
    ParticleSystem& particles = effect(hero.object);
    particles.object.name = name;
    return particles;
}

// Particles that last as long as the run of a charge.
ParticleSystem& AddWake(DynamicUnit& hero, vfx::Effect effect) {
    auto& wake = hero.object.Add<StateParticles>();
    wake.unit = hero;
    // Ties the particles to this one state, so the helper fits only skills with id 2, as its
    // present callers are.
    wake.state = "Skill2";
    wake.particles = effect(hero.object);
    return *wake.particles;
}

// Only the first component of the size counts, as the radius. A half angle of 0 means no limit,
// which is how ConeOf reads it.
TriggerCollisionData Sphere(DynamicUnit& hero, float radius, float ahead = 0, float halfAngle = 0) {
    return {.unit = hero, .size = {radius, 0, 0}, .startOffsetPosition = ahead, .limitAngle = halfAngle};
}

SkillAimData Lane(float width, float overshoot = 0) { return {.width = width, .overshoot = overshoot}; }

SkillAimData Cone(float radius, float angle) {
    return {.skillAimType = SkillAimType::CONE, .scale = radius, .angle = angle};
}

// For a sphere about the caster.
SkillAimData ConeOf(const TriggerCollisionData& sphere) {
    // The volume stores half of its angle and the indicator the whole: 55 becomes 110, and an
    // unlimited sphere becomes a full circle.
    return Cone(sphere.size.x, sphere.limitAngle > 0 ? 2 * sphere.limitAngle : 360);
}

// For a sphere that opens where the caster's move ends.
SkillAimData CircleOf(const TriggerCollisionData& sphere) {
    // The sphere may start ahead of the caster, so the circle is moved beyond the end of the move
    // by the same distance.
    return {
        .skillAimType = SkillAimType::STRAIGHT_CIRCLE, .scale = sphere.size.x, .overshoot = sphere.startOffsetPosition};
}

// The farthest point the blow gets to in front of the hero: 1.4 + 1.4 = 2.8 for the spear lunge.
float ReachOf(const TriggerCollisionData& sphere) { return sphere.startOffsetPosition + sphere.size.x; }

// Whoever touches the box is within the blow that it sets off.
void AddChargeBox(ChargeSkill& skill, DynamicUnit& hero, float width) {
    // The box spans 0.55 to 1.25 ahead of the hero. With the lunge's width of 1.8, its farthest
    // corner is about 1.24 from the centre of a sphere with radius 1.4, so it is still inside.
    // Check this again when a width, a radius or these numbers change.
    constexpr float depth = 0.7f;
    constexpr float ahead = 0.9f;
    // Raised by half its height, so that it stands on the ground.
    Object& box = hero.object.AddChild(ChaserParts::dashBox, {0, volumeHeight / 2, ahead});
    box.layer = LayerConstants::Default;  // until the charge; on its hero's layer it would stop arrows
    auto& collider = box.Add<engine::BoxCollider>();
    collider.isTrigger = true;
    collider.size = {width, volumeHeight, depth};
    skill.boxCollision = box.Add<BoxCollision>();
    // Overwrites the whole aim data, so a caller that wants an overshoot must set it after this
    // call.
    skill.skillAimData = Lane(width);
}

TriggerEffectData DashStart() { return {.effectTemplate = skillEffects::dash, .duration = 0.5f}; }

ISkillActive& ShieldCharge(DynamicUnit& hero) {
    auto& skill = Add<SamniteSkill2>(hero, hitEffects::heavy);
    skill.speed = 9;
    skill.hitData = Sphere(hero, 2.4f, 0, 90);
    AddChargeBox(skill, hero, 2.2f);
    // The blow lands at the end of the run and reaches 2.4 further, so the lane is drawn that much
    // longer.
    skill.skillAimData.overshoot = ReachOf(skill.hitData);
    skill.shieldParticleSystem = AddWake(hero, vfx::ChargeGuard);
    skill.swordTrainParticle = vfx::GladiusSlash(hero.object);
    skill.effects = {DashStart()};
    return skill;
}

ISkillActive& ShieldSlam(DynamicUnit& hero) {
    auto& skill = Add<SamniteSkill5>(hero);
    skill.speed = 11;
    skill.hitData = Sphere(hero, 2.6f);
    skill.skillAimData = CircleOf(skill.hitData);
    return skill;
}

// Shared by two heroes who differ only in the wave that goes with the blow. The same sphere of
// radius 3 gives both the hit and the aim cone of 110 degrees.
ISkillActive& KnockDownBlow(DynamicUnit& hero, const char* wave) {
    auto& skill = Add<SamniteSkill7>(hero, hitEffects::heavy);
    skill.hitData = Sphere(hero, 3, 0, 55);
    skill.skillAimData = ConeOf(skill.hitData);
    skill.swordTrainParticle = wave;
    return skill;
}

ISkillActive& HeavySlash(DynamicUnit& hero) { return KnockDownBlow(hero, skillEffects::swordWave); }

ISkillActive& ShieldBash(DynamicUnit& hero) { return KnockDownBlow(hero, skillEffects::shieldWave); }

template <class Skill>
Skill& AddShot(DynamicUnit& hero) {
    auto& skill = Add<Skill>(hero);
    skill.skillAimData = Lane(arrowLaneWidth);
    return skill;
}

template <class Skill>
ISkillActive& Shot(DynamicUnit& hero) {
    return AddShot<Skill>(hero);
}

ISkillActive& FireArrow(DynamicUnit& hero) {
    auto& skill = AddShot<SagittariusSkill2>(hero);
    skill.chargeEffect = skillEffects::fireCharge;
    skill.muzzleEffect = skillEffects::fireMuzzle;
    return skill;
}

ISkillActive& ArrowFan(DynamicUnit& hero) {
    constexpr float margin = 4;  // degrees, for the width of the outer arrows
    auto& skill = Add<SagittariusSkill6>(hero);
    // The first yaw is taken as the outermost one, half of the fan. A yaw of 20 would give a cone
    // of 44 degrees.
    skill.skillAimData = Cone(0, 2 * SagittariusSkill6::fanYaws.front() + margin);
    return skill;
}

ISkillActive& Snare(DynamicUnit& hero) {
    auto& skill = Add<SagittariusSkill7>(hero);
    skill.skillAimData = Cone(1, 360);
    skill.effects = {DashStart()};
    return skill;
}

// One radius for the three club skills, whose circles and hits follow from it.
constexpr float clubBlastRadius = 2.2f;

void CarryClubTrail(DynamicUnit& hero) {
    Carry(hero, ClavamusParts::clubTrail, vfx::ClubTrail).transform.SetLocalPosition({0, 0.5f, 1.6f});
}

ISkillActive& Leap(DynamicUnit& hero) {
    auto& skill = Add<ClavamusSkill2>(hero, hitEffects::heavy);
    skill.hitData = Sphere(hero, clubBlastRadius);
    skill.skillAimData = CircleOf(skill.hitData);
    skill.groundBlast = skillEffects::landingBlast;
    return skill;
}

ISkillActive& Smash(DynamicUnit& hero) {
    auto& skill = Add<ClavamusSkill3>(hero, hitEffects::heavy);
    skill.hitData = Sphere(hero, clubBlastRadius, ClavamusSkill3::blastOffset.z);
    skill.skillAimData = CircleOf(skill.hitData);
    // The blow always falls at the same distance, so the aim only turns and the circle stays where
    // the sphere will be.
    skill.skillAimData.fixedRange = skill.hitData.startOffsetPosition;
    skill.blastEffect = skillEffects::smashBlast;
    CarryClubTrail(hero);
    return skill;
}

ISkillActive& StunningSwing(DynamicUnit& hero) {
    auto& skill = Add<ClavamusSkill5>(hero, hitEffects::heavy);
    skill.moveSpeed = 14;
    skill.hitData = Sphere(hero, clubBlastRadius);
    skill.skillAimData = CircleOf(skill.hitData);
    skill.blast = skillEffects::swingBlast;
    CarryClubTrail(hero);
    return skill;
}

// At this speed the wind-up costs the dash just the blow's reach, so that the blow ends on the aim point.
ISkillActive& Dash(DynamicUnit& hero, const TriggerCollisionData& blow, float width, vfx::Effect slash,
                   vfx::Effect wake) {
    auto& skill = Add<ChaserSkill2>(hero, hitEffects::light);
    skill.hitData = blow;
    // Distance lost is speed times wind-up, so a reach of 2.4 with a wind-up of 0.2 seconds would
    // need a speed of 12, and the lunge's 2.8 would need 14.
    skill.speed = ReachOf(blow) / HeroSkill::windUpTime;
    AddChargeBox(skill, hero, width);
    // The skill class looks for this name whatever the weapon, so a spear thrust is carried under
    // it as well.
    Carry(hero, ChaserParts::swordSlash, slash);
    AddWake(hero, wake);
    return skill;
}

ISkillActive& BladeDash(DynamicUnit& hero) {
    return Dash(hero, Sphere(hero, 2.4f, 0, 90), 2.2f, vfx::SwordSlash, vfx::ShadowWake);
}

ISkillActive& SpearLunge(DynamicUnit& hero) {
    return Dash(hero, Sphere(hero, 1.4f, 1.4f), 1.8f, vfx::SpearThrust, vfx::SpearWake);
}

ISkillActive& Flurry(DynamicUnit& hero) {
    constexpr float advance = 3.3f;  // by the last blow
    auto& skill = Add<ChaserSkill3>(hero, hitEffects::light);
    skill.hitData = Sphere(hero, 2, 0.4f);
    // As wide as the sphere's diameter, here 4.
    skill.skillAimData = Lane(2 * skill.hitData.size.x);
    // The last blow starts after the advance: 3.3 + 0.4 + 2 makes a lane of 5.7.
    skill.skillAimData.fixedRange = advance + ReachOf(skill.hitData);
    Carry(hero, ChaserParts::swordSlash, vfx::SwordSlash);
    Carry(hero, ChaserParts::swordStab, vfx::SwordStab);
    Carry(hero, ChaserParts::spinSlash, vfx::SpinSlash);
    return skill;
}

ISkillActive& Spin(DynamicUnit& hero) {
    constexpr float radius = 2.2f;
    auto& skill = Add<ChaserSkill7>(hero, hitEffects::light);
    skill.speed = 5;
    skill.hitData = Sphere(hero, radius);
    // The hero strikes all round while he moves, so the lane is a diameter wide and goes one
    // radius past the point where he stops.
    skill.skillAimData = Lane(2 * radius, radius);
    Carry(hero, ChaserParts::spinSlash, vfx::SpinSlash);
    Carry(hero, ChaserParts::spawnRed, vfx::SpinFlare);
    return skill;
}

ISkillActive& Rampage(DynamicUnit& hero) {
    constexpr float radius = 1.2f;
    auto& skill = Add<BloodaxeSkill2>(hero, hitEffects::heavy);
    skill.speed = 11;
    skill.triggerCollision = Sphere(hero, radius);
    skill.skillAimData = Lane(2 * radius, radius);
    skill.effects = {DashStart()};
    AddWake(hero, vfx::RampageWake);
    return skill;
}

ISkillActive& Hook(DynamicUnit& hero) {
    constexpr float width = 1.8f;
    constexpr float length = 6;
    auto& skill = Add<BloodaxeSkill5>(hero, hitEffects::heavy);
    skill.speed = 11;
    // The box is placed by its centre, so half of its length ahead makes it begin at the hero and
    // end at 6, the same as the fixed range below.
    skill.startCollision = {.triggerType = AnimationEventType::ActivateCharacterEffect,
                            .colliderType = ColliderType::Box,
                            .unit = hero,
                            .size = {width, volumeHeight, length},
                            .startOffsetPosition = length / 2};
    skill.dealDamageCollision = Sphere(hero, 3, 0, 60);
    // The two volumes wait for different events, so a single clip can open first the box and then
    // the blow.
    skill.dealDamageCollision.triggerType = AnimationEventType::ActivateCharacterEffect2;
    skill.skillAimData = Lane(width);
    skill.skillAimData.fixedRange = length;
    skill.startEffect = skillEffects::hookThrow;
    skill.dealDamageEffect = skillEffects::axeBlow;
    return skill;
}

// Its sphere has no angle limit, so ConeOf draws a full circle of radius 3.2. The two heroes who
// use it differ in the hit effect and the look of the sweep.
ISkillActive& Sweep(DynamicUnit& hero, const char* hitEffect, const char* sweepEffect) {
    auto& skill = Add<BloodaxeSkill6>(hero, hitEffect);
    skill.dealDamageCollision = Sphere(hero, 3.2f);
    skill.skillAimData = ConeOf(skill.dealDamageCollision);
    skill.dealDamageEffect = sweepEffect;
    return skill;
}

ISkillActive& Cleave(DynamicUnit& hero) { return Sweep(hero, hitEffects::heavy, skillEffects::cleave); }

ISkillActive& WhirlingSpear(DynamicUnit& hero) { return Sweep(hero, hitEffects::light, skillEffects::spearWhirl); }

struct Recipe {
    UnitType hero;
    int id;
    ISkillActive& (*add)(DynamicUnit& hero);
    // When false, AddHeroSkills passes the recipe over and only AddHeroSkill can add it.
    bool isCarried = true;
};

using enum UnitType;
// Keep each pair of hero and id unique: AddHeroSkill takes the first match, while AddHeroSkills
// would add both. The order of the rows is the order in which a hero's skills are added.
constexpr Recipe recipes[] = {
    {Samnite, 2, ShieldCharge},
    {Samnite, 5, ShieldSlam},
    {Samnite, 7, HeavySlash},
    {Sagittarius, 2, FireArrow},
    {Sagittarius, 6, ArrowFan},
    {Sagittarius, 7, Snare},
    {Sagittarius, 8, Shot<SagittariusSkillAttack>},
    {Sagittarius, 1, Shot<SagittariusSkill1>, false},
    {Sagittarius, 3, Shot<SagittariusSkill3>, false},
    {Clavamus, 2, Leap},
    {Clavamus, 3, Smash},
    {Clavamus, 5, StunningSwing},
    {Chaser, 2, BladeDash},
    {Chaser, 3, Flurry},
    {Chaser, 7, Spin},
    {Bloodaxe, 2, Rampage},
    {Bloodaxe, 5, Hook},
    {Bloodaxe, 6, Cleave},
    {Hoplomachus, 2, SpearLunge},
    {Hoplomachus, 7, ShieldBash},
    {Hoplomachus, 6, WhirlingSpear},
};

// A skill's sound is named after its icon.
std::shared_ptr<engine::AudioClip> SoundOf(const Recipe& recipe) {
    // Takes what follows the last slash: an icon "Skills/Leap" would give "skill_Leap". Without a
    // slash, rfind returns npos, adding 1 wraps it to 0, and the whole name is used. The hero's
    // table needs an entry for this id, since the result is dereferenced at once.
    const std::string& icon = UnitTable::Get(recipe.hero).unitData.skillsData.GetSkillData(recipe.id)->spriteSkill;
    return engine::AudioClip::Load(PathConstants::AudioClip("skill_" + icon.substr(icon.rfind('/') + 1)));
}

// The recipe's function knows nothing of the id, so it is set here, in one place for all skills.
ISkillActive& Build(const Recipe& recipe, DynamicUnit& hero) {
    ISkillActive& skill = recipe.add(hero);
    skill.id = recipe.id;
    // The archer's attack has the attack's own animation and sound.
    if (dynamic_cast<HeroSkill*>(&skill)) {
        // Id 1 maps to SKILL1 and id 5 to the value four after it, so the skill entries of
        // AnimationType must stay consecutive and in order.
        skill.type = static_cast<AnimationType>(static_cast<int>(AnimationType::SKILL1) + recipe.id - 1);
        skill.triggerSound = SoundOf(recipe);
    }
    return skill;
}

}  // namespace

// Call it once per unit, when the skills child exists: a second call would add each skill again. A
// unit type without recipes gets nothing, and no error.
void AddHeroSkills(DynamicUnit& unit) {
    for (const Recipe& recipe : recipes) {
        if (recipe.hero == unit.unitType && recipe.isCarried) Build(recipe, unit);
    }
}

// Ignores isCarried and doesn't check whether the hero has the skill already, so asking for a
// carried id adds a second copy.
ISkillActive& AddHeroSkill(DynamicUnit& hero, int id) {
    for (const Recipe& recipe : recipes) {
        if (recipe.hero == hero.unitType && recipe.id == id) return Build(recipe, hero);
    }
    // Reached when no row matches both the hero and the id; nothing has been added to the hero by
    // then.
    throw std::invalid_argument(engine::EnumName(hero.unitType) + " has no skill " + std::to_string(id));
}

}  // namespace content
