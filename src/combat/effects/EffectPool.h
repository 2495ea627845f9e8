/*
 * Offers one way to start an effect by name, and the names to start it with. A caller builds an
 * EffectData or one of its subclasses and passes it to Play with a name; from there the effect
 * runs and ends by itself. Keep the returned pointer only if you need to end the effect early or
 * read its state.
 */
#pragma once

#include <string>

#include "combat/effects/IEffect.h"
#include "core/IPoolObject.h"

// The names of the effect templates.
namespace EffectIdConstants {

// Each text equals its identifier and goes to Spawn as it is, so changing a text changes which
// template is asked for. Compare names as std::string, since == on two const char* compares
// addresses.
inline constexpr const char* Binding = "Binding";
inline constexpr const char* Stun = "Stun";
inline constexpr const char* Silent = "Silent";
inline constexpr const char* Knockout = "Knockout";
inline constexpr const char* Burn = "Burn";
inline constexpr const char* Bleed = "Bleed";
inline constexpr const char* Blind = "Blind";
inline constexpr const char* Vampire = "Vampire";
inline constexpr const char* Slow = "Slow";
inline constexpr const char* SpeedUp = "SpeedUp";
inline constexpr const char* Damage = "Damage";
inline constexpr const char* CritRate = "CritRate";
inline constexpr const char* CritDamage = "CritDamage";
inline constexpr const char* AttackSpeed = "AttackSpeed";
inline constexpr const char* StunAura = "StunAura";
inline constexpr const char* StunHit = "StunHit";
inline constexpr const char* JumpDir = "JumpDir";
inline constexpr const char* Health = "Health";
inline constexpr const char* InvisibleEffect = "InvisibleEffect";
// A separate name also keeps effects apart: DynamicEffect::IsRivalOf wants the same object name as
// well as the same type. Where objects carry these names, DamagePassive and Damage do not replace
// each other, even if their types match.
inline constexpr const char* HealthPassive = "HealthPassive";
inline constexpr const char* DamagePassive = "DamagePassive";
inline constexpr const char* AttackSpeedPassive = "AttackSpeedPassive";
inline constexpr const char* MoveSpeedPassive = "MoveSpeedPassive";
inline constexpr const char* CritRatePassive = "CritRatePassive";
inline constexpr const char* CritDamagePassive = "CritDamagePassive";
inline constexpr const char* SlowPassive = "SlowPassive";
inline constexpr const char* BurnPassive = "BurnPassive";
inline constexpr const char* BurnZone = "BurnZone";
inline constexpr const char* AttackSpeedTalent = "AttackSpeedTalent";
inline constexpr const char* MoveSpeedTalent = "MoveSpeedTalent";
inline constexpr const char* HPTalent = "HPTalent";
inline constexpr const char* CritDamageTimeTalent = "CritDamageTimeTalent";
inline constexpr const char* CritRateTalent = "CritRateTalent";
inline constexpr const char* DamageTalent = "DamageTalent";
inline constexpr const char* AntiEffectTalent = "AntiEffectTalent";
inline constexpr const char* LevelUpPartical = "LevelUpPartical";
inline constexpr const char* Shield = "Shield";
inline constexpr const char* PickUpSpeed = "PickUpSpeed";

// Effect("Burn") gives "Effects/Burn". Play does not add this prefix; it hands the bare name to
// Spawn.
inline std::string Effect(const std::string& name) { return "Effects/" + name; }

}  // namespace EffectIdConstants

// The scene's pool of effects.
class EffectPool final : public IPoolObject<EffectPool, IEffect> {
public:
    // Spawns an effect, gives it the data and starts it. Null if it was refused, for an empty name, and in a scene
    // without a pool.
    //     EffectPool::Play(EffectIdConstants::Slow, StatEffectData(unit, victim, 2, {.statValue = 1, .isIncrease =
    //     false}));
    static IEffect* Play(const std::string& name, const EffectData& data,
                         SourceEffectType source = SourceEffectType::None);
    // A short one at a point, on no unit.
    static void Flash(const std::string& name, engine::Vec3 position);
};
