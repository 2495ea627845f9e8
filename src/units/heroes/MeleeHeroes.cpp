/*
 * Adds a leap along the facing for one hero, and for another a hiding that BecomeInvisible starts
 * and BecomeVisible ends.
 */
#include "units/heroes/MeleeHeroes.h"

#include "battle/map/ObjectFade.h"

void Clavamus::Jump(engine::Vec3 position, float moveSpeed, MoveCallback onCompleted) {
    if (!CanMoveSkill()) return;
    SetStateType(StateType::Skill);
    heroJump->Move(Position() + Direction() * position.x, moveSpeed, std::move(onCompleted));
}

void Chaser::BecomeInvisible() {
    isInvisible = true;
    Vanish();
    // The smoke stays on for the local hero, who has to see himself.
    if (playerType == PlayerType::Player && !IsLocalHero()) smoke->SetActive(false);
}

void Chaser::BecomeVisible() {
    if (currentGrass) {
        FadeUnit(currentGrass->endFadeValueUnit, 0, false);
    } else {
        ShowUnit(false);
    }
    isInvisible = false;
    SetActiveOutLine(!isDead);
    smoke->SetActive(true);
}
