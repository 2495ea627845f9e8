/*
 * Gathers the hashed names of the animator's state tags and parameters, two tables that turn a
 * number into a trigger, and the values of RunType. HeroAnimation writes the parameters and picks
 * triggers from the tables by position, so the order of the tables matters as much as the spelling
 * of the names.
 */
#pragma once

#include <array>

#include "engine/animation/NameHash.h"

// The names by which the game drives a unit's animator.
namespace AnimationConstants {

// State tags. A skill's states are tagged "Skill" and its id.
inline constexpr engine::NameHash IdleName = "Idle";
inline constexpr engine::NameHash RunName = "Run";
inline constexpr engine::NameHash SkillName = "Skill";
inline constexpr engine::NameHash AttackName = "Attack";

// Bools, but for the integers RunType and Combo and the float AttackSpeed.
inline constexpr engine::NameHash Idle = "Idle";
// The same text as RunName, but this names a parameter and RunName a state tag.
inline constexpr engine::NameHash Run = "Run";
inline constexpr engine::NameHash RunType = "RunType";
inline constexpr engine::NameHash Run2 = "Run2";
// Stun, KnockDown and GetHit are set along with their triggers and stay true until HeroAnimation
// goes idle or, for the first two, runs or casts a skill.
inline constexpr engine::NameHash Stun = "Stun";
inline constexpr engine::NameHash Dead = "Dead";
inline constexpr engine::NameHash KnockDown = "KnockDown";
inline constexpr engine::NameHash GetHit = "GetHit";
inline constexpr engine::NameHash HoldRun = "HoldRun";
// Holds the combo step counted from 0, so the first attack is 0.
inline constexpr engine::NameHash ComboInt = "Combo";
inline constexpr engine::NameHash AttackSpeed = "AttackSpeed";

// Triggers
inline constexpr engine::NameHash Attack1Trigger = "Attack1Trigger";
inline constexpr engine::NameHash Attack2Trigger = "Attack2Trigger";
inline constexpr engine::NameHash Attack3Trigger = "Attack3Trigger";
inline constexpr engine::NameHash Attack4Trigger = "Attack4Trigger";
inline constexpr engine::NameHash KnockDownTrigger = "KnockDownTrigger";
inline constexpr engine::NameHash GetHitTrigger = "GetHitTrigger";
inline constexpr engine::NameHash StunTrigger = "StunTrigger";
inline constexpr engine::NameHash BindTrigger = "BindTrigger";
inline constexpr engine::NameHash DeadTrigger = "DeadTrigger";
inline constexpr engine::NameHash Skill1 = "Skill1";
inline constexpr engine::NameHash Skill2 = "Skill2";
inline constexpr engine::NameHash Skill3 = "Skill3";
inline constexpr engine::NameHash Skill4 = "Skill4";
inline constexpr engine::NameHash Skill5 = "Skill5";
inline constexpr engine::NameHash Skill6 = "Skill6";
inline constexpr engine::NameHash Skill7 = "Skill7";
inline constexpr engine::NameHash Skill8 = "Skill8";
inline constexpr engine::NameHash Skill9 = "Skill9";
// Never fired by HeroAnimation, which only resets it before each skill.
inline constexpr engine::NameHash Skill2b = "Skill2b";
// Here the animator's name differs from the constant's.
inline constexpr engine::NameHash Victory = "VictoryTrigger";
inline constexpr engine::NameHash MenuIdle = "MenuIdle";
inline constexpr engine::NameHash WaitingIdle = "WaitingIdle";

// Indexed by the step from 0, so step 2 gives Attack3Trigger. The order must match that of ATK1 to
// ATK4 in AnimationType.
inline constexpr std::array attackTriggers{Attack1Trigger, Attack2Trigger, Attack3Trigger, Attack4Trigger};
// Indexed by the distance from SKILL1. Skill2b stays out, since it would shift all the later
// skills by one.
inline constexpr std::array skillTriggers{Skill1, Skill2, Skill3, Skill4, Skill5, Skill6, Skill7, Skill8, Skill9};

// The values of RunType.
inline constexpr int runForward = 1;
inline constexpr int runBack = 2;
inline constexpr int runRight = 3;
inline constexpr int runLeft = 4;

}  // namespace AnimationConstants
