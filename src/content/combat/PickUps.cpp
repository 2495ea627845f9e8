/*
 * Sets up what units can pick up: orbs of experience, and boost items with the skills they grant.
 * RegisterPickUps stores the templates of orbs, items, the timer ring and the barrier, along with
 * their effects. AddPickUps puts the spawner, the item pool and the skill manager into a battle
 * scene and hands them the names of those templates. The two halves meet only through these names,
 * so both use the constants below.
 */
#include "combat/boosts/BoostItemPool.h"
#include "combat/boosts/BoostSkills.h"
#include "combat/boosts/EnvironmentSkillManager.h"
#include "combat/boosts/TriggerBoostItemBullet.h"
#include "combat/bullets/BulletPool.h"
#include "combat/growth/ExpBullet.h"
#include "combat/growth/ExpSpawner.h"
#include "combat/growth/GrowthTable.h"
#include "content/combat/Effects.h"
#include "content/combat/Growth.h"
#include "content/kit/Theme.h"
#include "core/PathConstants.h"
#include "data/tables/UnitTables.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/GuiBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

using engine::Object;
using engine::RectLayout;
using engine::RoundedBox;
using engine::Vec3;
using namespace BoostItemConstants;

constexpr char orbTemplate[] = "ExpBullet";
constexpr char ringTemplate[] = "CoolDownItemBullet";
constexpr char barrierTemplate[] = "Barrier";
constexpr char orbTakenEffect[] = "OrbTaken";
constexpr char itemTakenEffect[] = "ItemTaken";
constexpr char itemsDroppedEffect[] = "ItemsDropped";
constexpr float heroRingRadius = 1;  // shown round the hero while an item that acts on him is held

// A unit's own radius adds to these. They are generous, as a thumb steers roughly.
constexpr float orbRadius = 0.7f;
constexpr float itemRadius = 0.7f;
// The collider, the obstacle for path finding and the skill's aim all take their measures from
// this, so they change together.
constexpr Vec3 barrierSize{4, 1.5f, 0.8f};

constexpr float ringDiameter = 184;
constexpr float ringThickness = 22;
constexpr float ringOutline = 4;

void AddTrigger(Object& root, float radius) {
    auto& collider = root.Add<engine::SphereCollider>();
    collider.isTrigger = true;
    collider.radius = radius;
}

void BuildOrb(Object& root) {
    vfx::ExpOrb(root);
    AddTrigger(root, orbRadius);
    root.Add<ExpBullet>();
}

struct ItemKind {
    const char* name;
    BoostItemType type;
    vfx::Model model;
    // Passed on as the item's triggerEnvironment; it sets the toolkit's armour pack apart from the
    // ordinary one, which has the same item type.
    bool needsToolkit = false;
};

void BuildItem(Object& root, const ItemKind& kind) {
    kind.model(root);
    AddTrigger(root, itemRadius);
    auto& item = root.Add<TriggerBoostItemBullet>();
    item.boostItemType = kind.type;
    item.triggerEnvironment = kind.needsToolkit;
    // Only the name is kept here; the ring itself has a template of its own.
    item.coolDownItemBullet = ringTemplate;
}

void BuildRing(Object& root) {
    // A band is a box with fully rounded corners and a clear fill, so that only its border shows,
    // as a ring.
    const auto band = [](float thickness, engine::Color color) {
        return RoundedBox{
            .radius = RoundedBox::round, .fill = color.WithAlpha(0), .border = thickness, .borderColor = color};
    };
    Object& holder = root.AddChild("Timer");
    MakeWorldCanvas(holder, engine::Vec2{ringDiameter});
    // The ring is only for looking at, so it must not catch touches meant for the controls.
    holder.Add<engine::CanvasGroup>().blocksRaycasts = false;
    AddImage(holder, "Track", RectLayout::Fill(), band(ringThickness, kit::color::ink.WithAlpha(0.6f)));
    // Inset by 4 and 14 thick, the gold band lies in the middle of the 22 of the track: 4 of the
    // dark ring stays visible on either side as an outline.
    engine::Image& time = AddImage(holder, "Time", RectLayout::Fill(engine::Insets::All(ringOutline)),
                                   band(ringThickness - 2 * ringOutline, kit::color::gold));
    // With a radial fill the band can be shown as part of a circle, which lets CoolDownItemBullet
    // display time through timeImage.
    time.fillMethod = engine::FillMethod::Radial;
    root.Add<CoolDownItemBullet>().timeImage = time;
}

void BuildBarrier(Object& root) {
    vfx::Barrier(root);
    // Unlike the orbs and items, the barrier is no trigger: it is solid and blocks what runs into
    // it.
    auto& collider = root.Add<engine::BoxCollider>();
    collider.size = barrierSize;
    // Raised by half its height, 0.75, so that the box stands on the ground instead of being sunk
    // halfway into it.
    collider.center = {0, barrierSize.y / 2, 0};
    auto& obstacle = root.Add<engine::NavMeshObstacle>();
    // The same box as the collider, so that paths lead round just what bodies would bump into.
    obstacle.size = collider.size;
    obstacle.center = collider.center;
    root.Add<BarrierBullet>();
}

// All but the barrier act where the hero stands, and while held show a ring there rather than a lane ahead.
template <class Skill>
Skill& AddBoostSkill(Object& manager, const char* sound) {
    auto& skill = manager.AddChild(engine::TypeName(typeid(Skill))).template Add<Skill>();
    // The id follows from the item type that the skill itself reports, so the two cannot drift
    // apart.
    skill.id = BoostSkillData::SkillId(skill.GetBoostItemType());
    // Without a sound name the skill's clip is left as it was.
    if (sound) skill.triggerSound = engine::AudioClip::Load(PathConstants::AudioClip(sound));
    skill.skillAimData = {.skillAimType = SkillAimType::STRAIGHT_CIRCLE, .scale = heroRingRadius, .width = 0};
    return skill;
}

// AddBoostSkill returns the skill so that the fields of its own class can be set here. Those that
// get no more than a sound need nothing beyond the common settings.
void AddBoostSkills(Object& manager) {
    AddBoostSkill<RestoreHPSkill>(manager, "potion").RestoreHPTemplate = EffectIdConstants::Health;
    // Its sign has a sound of its own.
    AddBoostSkill<ArmorSkill>(manager, nullptr).shieldTemplate = EffectIdConstants::Shield;

    auto& trap = AddBoostSkill<TrapSkill>(manager, "trap_set");
    trap.trap = BulletIdConstants::BindingTrap;
    trap.bindingEffect = EffectIdConstants::Binding;

    auto& barrier = AddBoostSkill<BarrierSkill>(manager, "barrier");
    barrier.barrier = barrierTemplate;
    // Replaces the hero's ring that AddBoostSkill has just set, and takes its size from the length
    // of the wall, 4 units.
    barrier.skillAimData = {
        .skillAimType = SkillAimType::STRAIGHT_CIRCLE, .scale = barrierSize.x, .width = barrierSize.x};

    AddBoostSkill<IncreaseDamageSkill>(manager, "boost");
    AddBoostSkill<IncreaseSpeedSkill>(manager, "boost");
    AddBoostSkill<IncreaseCritRateSkill>(manager, "boost");
}

}  // namespace

void AddPickUps(Object& parent) {
    auto& orbs = parent.AddChild("ExpSpawner").Add<ExpSpawner>();
    orbs.maxExpCount = GrowthTable::Get().maxExpCount;
    orbs.expValue = GrowthTable::Get().expValue;
    orbs.expBullet = orbTemplate;
    orbs.pickUpEffect = orbTakenEffect;

    parent.AddChild("BoostItemPool").Add<BoostItemPool>().path = BoostItem("");
    auto& items = parent.AddChild("EnvironmentSkillManager").Add<EnvironmentSkillManager>();
    items.dropEffect = itemsDroppedEffect;
    items.pickUpEffect = itemTakenEffect;
    AddBoostSkills(items.object);
    // Comes last, so that the skills are already children of the manager when it runs.
    items.SetReference();
}

void RegisterPickUps(engine::Resources& resources) {
    using enum BoostItemType;
    const ItemKind kinds[] = {
        {RestoreHPBoostItem, RestoreHealth, vfx::PotionItem},
        {ArmorPackBoostItem, Shield, vfx::ShieldItem},
        {ToolkitArmorPackBoostItem, Shield, vfx::ToolkitShieldItem, true},
        {TrapBoostItem, Trap, vfx::TrapItem},
        {BarrierBoostItem, Barrier, vfx::BarrierItem},
        {DamageBoostItem, Damage, vfx::DamageItem},
        {AttackAndMoveSpeedBoostItem, Speed, vfx::SpeedItem},
        {CritDamageBoostItem, CritRate, vfx::CriticalItem},
    };
    for (const ItemKind& kind : kinds) {
        // The kind is captured by value because the array is local and gone by the time a template
        // is built.
        resources.AddTemplate(BoostItem(kind.name), [kind](Object& root) { BuildItem(root, kind); });
    }
    // The ring is stored among the boost items, while the orb and the barrier go under the path of
    // bullets; each must stay where the pool that serves it looks.
    resources.AddTemplate(BoostItem(ringTemplate), BuildRing);
    resources.AddTemplate(BulletIdConstants::Bullet(orbTemplate), BuildOrb);
    resources.AddTemplate(BulletIdConstants::Bullet(barrierTemplate), BuildBarrier);

    AddFlashEffect(resources, orbTakenEffect, {.particles = vfx::Pickup, .sound = "orb"});
    AddFlashEffect(resources, itemTakenEffect, {.particles = vfx::Pickup, .sound = "pickup"});
    // Has a sound but no particles, so a drop is heard and not seen.
    AddFlashEffect(resources, itemsDroppedEffect, {.sound = "drop"});
}

}  // namespace content
