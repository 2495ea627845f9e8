/*
 * Controls how visible the unit is. FadeUnit makes the material transparent, and ShowUnit undoes
 * that after a short delay, which a new fade cancels. Vanish builds on FadeUnit.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "units/DynamicUnit.h"

namespace {

// Long enough that a unit crossing from one patch of grass to the next does not flicker.
constexpr float opaqueDelay = 0.05f;
constexpr float ghostAlpha = 0.4f;

}  // namespace

void DynamicUnit::FadeUnit(float endFadeValueUnit, float fadeTimeUnit, bool isTanlent) {
    if (!isTanlent && inGrassCount <= 0) return;
    // A pending return to opaque or a running tween would overwrite the new alpha.
    CancelInvoke(&DynamicUnit::SetMaterialOpaque);
    fade.Kill();
    body->material.shader = engine::Shader::Transparent;
    if (fadeTimeUnit > 0) {
        body->material.color.a = 1;
        fade = body->TweenAlpha(endFadeValueUnit, fadeTimeUnit);
    } else {
        body->material.color.a = endFadeValueUnit;
    }
    // Set at once, even while the fade still runs. A ghost at 0.4 does not count as hidden and
    // keeps its health bar.
    isHidden = endFadeValueUnit == 0;
    SetActiveHealthBar(!isHidden);
}

void DynamicUnit::ShowUnit(bool isInGrass) {
    // Leaving one of two overlapping patches lowers the count from 2 to 1, so the unit stays
    // faded.
    if (isInGrass && inGrassCount > 0) return;
    isHidden = false;
    SetActiveHealthBar(true);
    Invoke(&DynamicUnit::SetMaterialOpaque, opaqueDelay);
}

void DynamicUnit::SetMaterialOpaque() {
    fade.Kill();
    body->material.shader = engine::Shader::Diffuse;
    body->material.color.a = 1;
}

void DynamicUnit::Vanish() {
    FadeUnit(IsLocalHero() ? ghostAlpha : 0, 0, true);
    if (playerType != PlayerType::Player) SetActiveOutLine(false);
}

void DynamicUnit::SetActiveOutLine(bool isActive) {
    if (auto* outline = object.Get<engine::Outline>()) outline->SetEnabled(isActive);
}

void DynamicUnit::SetActiveRunSmoke(bool value) {
    if (!value) {
        for (engine::ParticleSystem* smoke : runSmoke) smoke->Stop();
    } else if (!runSmoke.empty()) {
        runSmoke.front()->Play();
    }
}

void DynamicUnit::SetRendererQueue(int sort) { body->material.renderQueue = sort; }
