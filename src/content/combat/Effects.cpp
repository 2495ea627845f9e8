/*
 * Registers the templates of effects: flashes that change nothing, statuses such as stun or
 * burning, and changes to a stat. They all go through AddEffect, which stores a builder that adds
 * the effect's component, fills in its type and look, and then runs an optional last step for the
 * fields of that one class. AddFlashEffect and AddStatEffect wrap it for the two commonest kinds
 * and are open to other code with effects of its own. Registering builds nothing; particles and
 * sounds are made when a template is used.
 */
#include "content/combat/Effects.h"

#include "combat/effects/StatusEffects.h"
#include "combat/effects/ValueEffects.h"
#include "core/PathConstants.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/runtime/Enum.h"

namespace content {
namespace {

using engine::Object;
using engine::Resources;
using enum EffectPositionType;
namespace id = EffectIdConstants;

constexpr float knockoutDistance = 1.5f;

// The builder outlives this call, so it captures copies of its arguments. The look's sound is only
// a pointer, however, and has to point to text that lasts, such as a literal. The finish step runs
// after the common fields are set and may therefore override them.
template <class T>
void AddEffect(Resources& resources, const std::string& name, EffectType type, EffectLook look,
               std::function<void(T&)> finish = {}) {
    resources.AddTemplate(id::Effect(name), [=](Object& root) {
        T& effect = root.Add<T>();
        effect.effectType = type;
        effect.effectPositionType = look.position;
        // An effect without particles or sound keeps the component's defaults for those fields.
        if (look.particles) effect.effectParticle = look.particles(root);
        if (look.sound) effect.sounds = engine::AudioClip::LoadVariants(PathConstants::AudioClip(look.sound));
        if (finish) finish(effect);
    });
}

// Bleeding uses this as well as fire: what tells the kinds apart is the effect type together with
// the attack type of the damage.
void AddBurnEffect(Resources& resources, const std::string& name, EffectType type, AttackType attackType,
                   EffectLook look) {
    AddEffect<BurnEffect>(resources, name, type, look, [=](BurnEffect& burn) { burn.attackType = attackType; });
}

void RegisterFlashes(Resources& resources) {
    const std::pair<const char*, EffectLook> flashes[] = {
        {hitEffects::light, {vfx::HitSparks, Mid, "hit"}},
        {hitEffects::heavy, {vfx::HeavyHit, Mid, "hit_heavy"}},
        {hitEffects::arrow, {vfx::ArrowHit, Mid, "arrow_hit"}},
        {hitEffects::fire, {vfx::FireHit, Mid, "arrow_hit"}},
        {hitEffects::ice, {vfx::IceHit, Mid, "arrow_hit"}},
        {hitEffects::flash, {vfx::LightHit, Mid, "arrow_hit"}},
        {unitEffects::healing, {vfx::Healing}},
        {unitEffects::lifeSteal, {vfx::LifeDrain, Mid}},
        {unitEffects::death, {vfx::DeathPuff, Bot, "death"}},
        {id::StunAura, {vfx::StunAura}},
        {id::StunHit, {vfx::StunHit, Top}},
        {id::JumpDir, {vfx::JumpDust, Bot, "jump"}},
        {id::LevelUpPartical, {vfx::LevelUp, Bot, "level_up"}},
    };
    // A row that names no position gets Bot, the default of EffectLook, and one without a sound is
    // silent.
    for (const auto& [name, look] : flashes) AddFlashEffect(resources, name, look);
}

void RegisterStatuses(Resources& resources) {
    using enum EffectType;
    AddEffect<StunEffect>(resources, id::Stun, Stun, {vfx::StunStars, Top, "stun"});
    AddEffect<BindEffect>(resources, id::Binding, Binding, {vfx::Roots, Bot, "trap_snap"});
    AddEffect<SilentEffect>(resources, id::Silent, Silent, {vfx::Silence, Top});
    AddEffect<BlindEffect>(resources, id::Blind, Blind, {vfx::Blindness, Top});
    // The leading colons are needed: inside this function the plain name AntiEffect means the
    // enumerator brought in by the using above, not the class.
    AddEffect<::AntiEffect>(resources, id::AntiEffectTalent, AntiEffect, {vfx::Ward, Mid, "shield_up"});
    AddEffect<InvisibleEffect>(resources, id::InvisibleEffect, Talent, {vfx::VanishSmoke, Bot, "vanish"});
    AddEffect<PickUpBoostItemEffect>(resources, id::PickUpSpeed, Pickup, {});
    AddEffect<KnockoutEffect>(resources, id::Knockout, Knockout, {vfx::JumpDust},
                              [](KnockoutEffect& knockout) { knockout.distance = knockoutDistance; });

    AddBurnEffect(resources, id::Burn, Burn, AttackType::Burn, {vfx::Flames, Mid, "burn"});
    AddBurnEffect(resources, id::BurnPassive, Burn, AttackType::Burn, {vfx::Flames, Mid, "burn"});
    AddBurnEffect(resources, id::Bleed, Bleed, AttackType::Burn, {vfx::Bleeding, Mid});
    // Has the same effect type as Burn but an attack type of its own, so damage from the zone can
    // be told from that of fire.
    AddBurnEffect(resources, id::BurnZone, Burn, AttackType::BurnZone, {vfx::StormBurn, Mid});
}

void RegisterStatEffects(Resources& resources) {
    // The flag comes last and defaults to false, so only the rows that stack have to mention it.
    struct Row {
        const char* name;
        StatType stat;
        EffectLook look;
        bool isStack = false;
    };
    // Those that last the whole match do not show. Those that heal or shield stack, so that none is ever refused.
    using enum StatType;
    const Row rows[] = {
        {id::Slow, MoveSpeed, {vfx::Frost, Bot, "freeze"}},
        {id::SlowPassive, MoveSpeed, {vfx::Frost, Bot, "freeze"}},
        {id::SpeedUp, MoveSpeed, {vfx::Haste}},
        {id::Damage, Damage, {vfx::DamageUp}},
        {id::AttackSpeed, AttackSpeed, {vfx::AttackSpeedUp}},
        {id::CritRate, CritRate, {vfx::CriticalUp}},
        {id::CritDamage, CritDamage, {vfx::CriticalUp}},
        {id::Health, Health, {vfx::Healing}, true},
        {id::Vampire, Health, {vfx::LifeDrain, Mid}},
        {id::Shield, Shield, {vfx::ShieldBubble, Mid, "shield_up"}, true},
        {id::HealthPassive, Health, {}},
        {id::DamagePassive, Damage, {}},
        {id::AttackSpeedPassive, AttackSpeed, {}},
        {id::MoveSpeedPassive, MoveSpeed, {}},
        {id::CritRatePassive, CritRate, {}},
        {id::CritDamagePassive, CritDamage, {}},
        {id::AttackSpeedTalent, AttackSpeed, {}},
        {id::MoveSpeedTalent, MoveSpeed, {vfx::Haste}},
        {id::HPTalent, Health, {}, true},
        {id::CritDamageTimeTalent, CritDamage, {vfx::CriticalUp}},
        {id::CritRateTalent, CritRate, {vfx::CriticalUp}},
        {id::DamageTalent, Damage, {vfx::DamageUp}},
    };
    // The row's name is what other code asks for; several names may change the same stat, as Slow
    // and SpeedUp both do with MoveSpeed, and each keeps its own template.
    for (const Row& row : rows) AddStatEffect(resources, row.name, row.stat, row.look, row.isStack);
}

}  // namespace

void AddFlashEffect(Resources& resources, const std::string& name, EffectLook look) {
    AddEffect<BaseEffect>(resources, name, EffectType::None, look);
}

void AddStatEffect(Resources& resources, const std::string& name, StatType stat, EffectLook look, bool isStack) {
    // The effect type is looked up by the stat's own name, so StatType::Shield becomes the
    // EffectType called Shield if there is one. A stat with no namesake falls back to None without
    // an error, so renaming an enumerator in only one of the two enums changes the type silently.
    const EffectType type = engine::ParseEnum<EffectType>(engine::EnumName(stat)).value_or(EffectType::None);
    AddEffect<StatEffect>(resources, name, type, look, [=](StatEffect& effect) {
        effect.statType = stat;
        effect.isStack = isStack;
    });
}

void RegisterEffects(Resources& resources) {
    RegisterFlashes(resources);
    RegisterStatuses(resources);
    RegisterStatEffects(resources);
}

}  // namespace content
