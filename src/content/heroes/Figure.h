#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/runtime/Object.h"

namespace engine {
class MeshRenderer;
class Resources;
class AnimationClip;
}  // namespace engine

namespace content {

// The look of a hero or a bot: about 1.8 units tall, feet on its object, facing +z. The whole figure with its weapons
// is one renderer, bent by the joints below `model`.
struct Figure {
    engine::Object& model;
    engine::MeshRenderer& renderer;
    engine::Transform& head;
    engine::Transform& chest;
    engine::Transform& wristLeft;  // holds the shield, the bow or the ball
    engine::Transform& wristRight;
    engine::Transform& ankleLeft;
    engine::Transform& ankleRight;
};

// Adds the child "Model", standing in its stance. It has no animator: the clips find their joints
// by name under an animator on `parent` or above.
Figure BuildFigure(engine::Object& parent, UnitType type);

// Every figure has these clips (* loops):
//   Idle* MenuIdle* WaitingIdle* Run* RunBack* RunLeft* RunRight* GetHit Stun* Bind* KnockDown Dead Victory*
//   Attack1 Attack2 Attack3: 0.8 s at an attack speed of 1, with the event Hit (Shoot for the ranged) at 0.28 s.
// The runs raise FootL and FootR. KnockDown is up again after 1 s; Dead stays down.
//
// A hero also has "Skill<id>" for each of its skills, with Hit on every strike, or Shoot:
//   Samnite      Skill2* (the charge) Skill2b Skill5 Skill7
//   Sagittarius  Skill1 Skill2 Skill3 Skill6 (Shoot), Skill7 (a hop back of 0.45 s, no event)
//   Clavamus     Skill2 (leaves the ground at 0.2 s) Skill2b (lands and hits after 0.2 s) Skill3 Skill5
//   Chaser       Skill2 (holds the dash) Skill2b Skill3 (five hits) Skill7 (three hits)
//   Bloodaxe     Skill2* (the charge) Skill2b (a skid, no event) Skill6, and Skill5: ActivateCharacterEffect when
//                the hook is out, then ActivateCharacterEffect2 and Hit on the blow
//   Hoplomachus  Skill2 (holds the dash) Skill2b Skill7 Skill6
// Throws for a name that the figure does not have.
std::shared_ptr<const engine::AnimationClip> FigureClip(UnitType type, const std::string& name);
std::vector<std::string> FigureClipNames(UnitType type);

// The side of the square "Portraits/<Hero>", in pixels.
inline constexpr int portraitSide = 448;

// The templates "Figures/<UnitType>", which are only for show: outlined, and with a ClipPlayer playing MenuIdle.
// The sprites of PathConstants' hero icons, and the full-length "Portraits/<Hero>"; all have clear backgrounds.
void RegisterHeroes(engine::Resources& resources);

}  // namespace content
