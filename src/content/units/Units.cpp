/*
 * Assembles complete units and registers one networked template for each UnitType. A table row
 * says how a kind fights, AddFighter copies it into the unit's component, and the other steps add
 * the body, looks, skills, talents and brain. The steps lean on one another: looks need the unit's
 * type, and the extras of single heroes need the body and the feedback. BuildUnit therefore keeps
 * a fixed order and ends with SetReference.
 */
#include "content/units/Units.h"

#include "battle/network/UnitNetworkMovement.h"
#include "combat/growth/UnitLevel.h"
#include "combat/skills/UnitSkillManager.h"
#include "content/combat/Bullets.h"
#include "content/combat/Effects.h"
#include "content/combat/Growth.h"
#include "content/heroes/Figure.h"
#include "content/skills/Skills.h"
#include "content/units/HealthBar.h"
#include "content/units/UnitAnimator.h"
#include "core/PathConstants.h"
#include "data/DataUtility.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "units/UnitFeedback.h"
#include "units/UnitLayers.h"
#include "units/UnitNetwork.h"
#include "units/ai/AIBattleRoyale.h"
#include "units/ai/Steering.h"
#include "units/heroes/Bots.h"
#include "units/heroes/MeleeHeroes.h"
#include "units/heroes/Sagittarius.h"
#include "units/movement/Movements.h"
#include "units/volumes/Collisions.h"

namespace content {
namespace {

using engine::Object;

// Both the collider and the navigation agent take this radius, so a unit is hit at the same width
// at which it finds its way.
constexpr float bodyRadius = 0.5f;
constexpr float bodyHeight = 1.8f;
// A rival behind a wall, a trunk or a roof still shows where it stands; the player's own hero is paler.
constexpr engine::Color rivalSilhouette = engine::Color::Hex(0xE8453C, 0.6f);

// How a kind of unit fights. A swing's radius and a body's together exceed its distanceMeleeAttack plus anyone else's,
// so whoever is within reach does get hit.
struct Fighter {
    // Points to an instance of Add below, which lets a constant table choose the class of the
    // component.
    DynamicUnit& (*add)(Object& root);
    UnitClass unitClass;
    float distanceMeleeAttack;
    // Samnite, for example, swings 1.9 and a body adds 0.5, which makes 2.4. Its own distance of
    // 0.9 and the largest in the table, 1.2, come to 2.1. Check this again when a distance or a
    // radius changes.
    float swingRadius;
    float swingAngle;  // to each side
    const char* attackEffect;
    const char* attackSound;
};

template <class T>
DynamicUnit& Add(Object& root) {
    return root.Add<T>();
}

using enum UnitClass;
// In the order of UnitType.
constexpr std::array fighters{
    Fighter{Add<Samnite>, WeaponAndShield, 0.9f, 1.9f, 60, hitEffects::light, "swing"},
    Fighter{Add<Sagittarius>, RangedWeapon, 0.8f, 0, 0, "", "bow"},
    Fighter{Add<Clavamus>, TwoHanded, 1.05f, 2.1f, 70, hitEffects::heavy, "swing_heavy"},
    Fighter{Add<Chaser>, DualWeapons, 0.85f, 1.8f, 60, hitEffects::light, "swing"},
    Fighter{Add<Bloodaxe>, TwoHanded, 1.05f, 2.1f, 75, hitEffects::heavy, "swing_heavy"},
    Fighter{Add<Hoplomachus>, WeaponAndShield, 1.2f, 2.5f, 40, hitEffects::light, "swing"},
    Fighter{Add<BotBaseball>, TwoHanded, 0.9f, 1.9f, 60, hitEffects::heavy, "swing_heavy"},
    Fighter{Add<BotBasketball>, RangedWeapon, 0.8f, 0, 0, "", "swing"},
    Fighter{Add<BotSkateboard>, TwoHanded, 0.9f, 1.9f, 60, hitEffects::heavy, "swing_heavy"},
};

auto Sounds(const char* name) { return engine::AudioClip::LoadVariants(PathConstants::AudioClip(name)); }

void AddBody(Object& root) {
    root.layer = UnitLayers::unit;
    auto& collider = root.Add<engine::CapsuleCollider>();
    // A trigger reports overlaps but pushes nothing, so units do not shove each other through
    // their colliders.
    collider.isTrigger = true;
    collider.radius = bodyRadius;
    collider.height = bodyHeight;
    // Half the height, so that the capsule reaches from the root at the feet up to 1.8.
    collider.center = {0, bodyHeight / 2, 0};
    root.Add<engine::NavMeshAgent>().radius = bodyRadius;

    root.AddChild("NormalMovement").Add<HeroMovement>();
    root.AddChild("SkillMovement").Add<HeroSkillMovement>();
    root.AddChild("AIMovement").Add<HeroNavMovement>();
}

DynamicUnit& AddFighter(Object& root, UnitType type) {
    // The type's value is the index of its row. The array takes its size from the rows written, so
    // a type without a row is noticed only here, where at() throws.
    const Fighter& fighter = fighters.at(static_cast<std::size_t>(type));
    DynamicUnit& unit = fighter.add(root);
    // Has to be set before AddLooks, which chooses the figure by it.
    unit.unitType = type;
    unit.unitClass = fighter.unitClass;
    unit.playerType = IsHero(type) ? PlayerType::Player : PlayerType::AI;
    // Follows from the class of weapon, so a row cannot name a ranged weapon and yet attack as
    // melee.
    unit.baseAttackType = fighter.unitClass == RangedWeapon ? AttackType::Range : AttackType::Melee;
    unit.distanceMeleeAttack = fighter.distanceMeleeAttack;
    // Only the first component of the size is used, as the radius. The angle counts to each side,
    // so 60 covers an arc of 120.
    unit.hitData = {.size = {fighter.swingRadius, 0, 0}, .limitAngle = fighter.swingAngle};
    unit.attackEffect = fighter.attackEffect;
    unit.attacksSound = Sounds(fighter.attackSound);
    unit.healingEffect = unitEffects::healing;
    unit.lifeStealEffect = unitEffects::lifeSteal;
    return unit;
}

// Builds the visible figure and hands its renderer and joints to the unit. It also adds the health
// bar and the feedback, which AddSmoke later expects to find.
void AddLooks(DynamicUnit& unit) {
    Object& root = unit.object;
    const Figure figure = BuildFigure(root, unit.unitType);
    unit.body = figure.renderer;
    unit.headTransform = figure.head;
    unit.chestTransform = figure.chest;
    unit.wristLeftTransform = figure.wristLeft;
    unit.wristRightTransform = figure.wristRight;
    unit.ankleLeftTransform = figure.ankleLeft;
    unit.ankleRightTransform = figure.ankleRight;
    unit.runSmoke = {vfx::RunDust(root)};
    root.Add<engine::Outline>().silhouette = rivalSilhouette;
    AddHealthBar(root);

    auto& feedback = root.Add<UnitFeedback>();
    feedback.unit = unit;
    feedback.deathEffect = unitEffects::death;
    feedback.stepSounds = Sounds("step");
    feedback.marker = vfx::HeroMarker(root);
    // The marker is built for every unit but stays hidden until something switches it on.
    feedback.marker->SetActive(false);
}

// Takes the agent and the collider that AddBody has put on the root, so it must run after it. The
// references are filled in before SetReference is called.
void AddJump(Clavamus& hero) {
    auto& jump = hero.object.AddChild("JumpMovement").Add<HeroJump>();
    jump.myRigibody = hero.object.Add<engine::RigidBody>();
    jump.navMeshAgent = hero.object.Get<engine::NavMeshAgent>();
    jump.myCollider = hero.object.Get<engine::Collider>();
    jump.SetReference();
    hero.heroJump = jump;
}

void AddSmoke(Chaser& hero) {
    Object& aura = hero.object.AddChild("Aura");
    engine::ParticleSystem& smoke = vfx::ShadowSmoke(aura);
    // The smoke starts whenever its object is switched on, so showing it needs no separate call to
    // play.
    smoke.playOnEnable = true;
    hero.smoke = smoke.object;
    // Requires the feedback that AddLooks adds, so the looks have to come first.
    hero.object.Require<UnitFeedback>().aura = aura;
}

// GetUnitType gives null for a unit of another class, so a kind without extras passes through
// unchanged.
void AddPeculiarities(DynamicUnit& unit) {
    if (auto* clavamus = unit.GetUnitType<Clavamus>()) AddJump(*clavamus);
    if (auto* chaser = unit.GetUnitType<Chaser>()) AddSmoke(*chaser);
    if (auto* thrower = unit.GetUnitType<BotBasketball>()) thrower->arrowTemplate = basketballBullet;
}

template <class Task>
void AddTree(Object& root, AIActionType action) {
    // Each call adds one more tree to the same root, and the trees are told apart by the name of
    // their action. Every task gets the same confinement, which keeps its goals within the safe
    // zone.
    auto task = std::make_unique<Task>();
    task->confine = KeepInsideSafeZone;
    root.Add<engine::BehaviorTree>(engine::EnumName(action), std::move(task));
}

// The brain and its senses are off, and cost nothing, until the unit's controller switches the brain on.
void AddBrain(Object& root) {
    AddTree<QuietPatrolTask>(root, AIActionType::Patrol);
    AddTree<engine::WanderTask>(root, AIActionType::Wander);
    AddTree<engine::FleeTask>(root, AIActionType::Flee);
    AddTree<engine::EvadeTask>(root, AIActionType::Evade);

    Object& senses = root.AddChild("AICollision");
    senses.SetActive(false);
    // The senses have a layer of their own, apart from the body's, so that their sphere is not
    // taken for a part of the unit that can be hit.
    senses.layer = UnitLayers::sense;
    senses.Add<engine::SphereCollider>().isTrigger = true;
    senses.Add<SphereCollision>();

    auto& brain = root.Add<AIBattleRoyale>();
    brain.SetEnabled(false);
    // Called when the trees and the senses are already in place.
    brain.SetReference();
}

}  // namespace

std::string UnitTemplatePath(UnitType type) { return "Units/" + engine::EnumName(type); }

DynamicUnit& BuildUnit(Object& root, UnitType type) {
    // The unit starts as soon as it is enabled, so what it drives comes before it.
    root.Add<engine::NetworkView>();
    root.Add<UnitNetwork>();
    root.Add<UnitNetworkMovementNew>();
    root.Add<UnitStats>();
    root.Add<UnitState>();
    AddBody(root);
    AddUnitAnimator(root, type);

    DynamicUnit& unit = AddFighter(root, type);
    AddLooks(unit);
    AddPeculiarities(unit);
    root.Add<UnitLevel>();
    root.AddChild(skillsObject).Add<UnitSkillManager>();
    AddHeroSkills(unit);
    root.AddChild(talentsObject).Add<UnitTalentManager>();
    AddGrowth(unit);
    AddBrain(root);

    // Stays last, because the skills and talents are gathered at this moment: a skill component
    // added after it would not belong to the unit.
    unit.SetReference();
    return unit;
}

void RegisterUnits(engine::Resources& resources) {
    for (const UnitType type : DataUtility::EnumToList<UnitType>()) {
        // The type is captured by value, since the builder may run when the loop's variable is
        // long gone.
        engine::AddNetworkedTemplate(resources, UnitTemplatePath(type),
                                     [type](Object& root) { BuildUnit(root, type); });
    }
}

}  // namespace content
