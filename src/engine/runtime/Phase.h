#pragma once

#include "engine/runtime/Event.h"

namespace engine {

// The places in a frame where the engine's systems do their work, in order, with the runtime's own steps between.
enum class Phase {
    NetworkReceive,
    Input,  // this frame's touches and keys are in
    // pending OnStarts; then for each 0.02 s of game time, OnPhysicsStep and
    Physics,
    // OnFrame, delayed calls, routines
    Tweens,
    Animation,
    Navigation,
    // OnLateFrame
    Camera,
    Presentation,  // particles, GUI upkeep, sound
    Draw,
    // end-of-frame routines, pending destruction, a pending scene load
    NetworkSend,
};

// Has the current App call `work` in every frame from now on. A system does this in the constructor of its slot.
void OnPhase(Phase phase, Action work);

}  // namespace engine
