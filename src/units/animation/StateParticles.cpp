/*
 * Compares the unit's entered state with the wanted one every frame, and starts or stops the
 * particles only when the answer changes.
 */
#include "units/animation/StateParticles.h"

#include "engine/graphics/ParticleSystem.h"
#include "units/DynamicUnit.h"
#include "units/animation/IAnimation.h"

void StateParticles::OnFrame() {
    const bool isDue = !unit->isHidden && unit->unitAnimation->EnteredState().name == state;
    if (std::exchange(isPlaying, isDue) == isDue) return;
    if (isDue) {
        particles->object.SetActive(true);
        particles->Play();
    } else {
        particles->Stop();
    }
}
