#pragma once

// The moments that animation clips announce.
enum class AnimationEventType {
    None,
    Idle,
    MeleeAttack,
    RangeAttack,
    Hit,
    Die,
    Shoot,
    FootL,
    FootR,
    FalldownLanding,
    ActivateCharacterEffect,
    ActivateCharacterEffect2,
    Land,
    Peacekeeper,
    SendEvent,
};
