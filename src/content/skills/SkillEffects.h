/*
 * Holds the names that tie the skills to the registered effects, so both sides use the same
 * constant. As static arrays they outlive any skill that keeps a pointer to one.
 */
#pragma once

// The names of the effect templates that only skills use.
namespace content::skillEffects {

inline constexpr char dash[] = "Dash";
inline constexpr char swordWave[] = "SwordWave";
inline constexpr char shieldWave[] = "ShieldWave";
inline constexpr char landingBlast[] = "LandingBlast";
inline constexpr char smashBlast[] = "SmashBlast";
inline constexpr char swingBlast[] = "SwingBlast";
inline constexpr char fireCharge[] = "FireCharge";
inline constexpr char fireMuzzle[] = "FireMuzzle";
inline constexpr char hookThrow[] = "HookThrow";
inline constexpr char axeBlow[] = "AxeBlow";
inline constexpr char cleave[] = "Cleave";
inline constexpr char spearWhirl[] = "SpearWhirl";

}  // namespace content::skillEffects
