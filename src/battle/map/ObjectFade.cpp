/*
 * Restyles a patch or roof and the units inside it as units cross its trigger volume. unitsInGrass
 * holds who is inside; entering and leaving update it first, then the unit's look, and a crossing
 * by the local hero also restyles the others in the list. The see-through look has two causes, the
 * hero inside and the hero behind, each with its own flag, and the surface turns solid only when
 * neither holds. BlindSpot supplies the second flag.
 */
#include "battle/map/ObjectFade.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "units/heroes/MeleeHeroes.h"
#include "units/heroes/Sagittarius.h"

namespace {

void TellArcher(DynamicUnit& unit, bool isInside) {
    if (Sagittarius* archer = unit.GetUnitType<Sagittarius>()) archer->OnInGrass.Raise(unit, isInside);
}

}  // namespace

void ObjectFade::OnStart() {
    // Grass alone falls back to its own mesh; a roof needs objecToFade assigned, because the next
    // line reads its material.
    if (fadeObjectType == FadeOjectType::Grass && !objecToFade) objecToFade = object.Require<engine::MeshRenderer>();
    normalShader = objecToFade->material.shader;
}

void ObjectFade::OnTriggerEnter(engine::Collider& other) {
    DynamicUnit* unit = other.object.Get<DynamicUnit>();
    // A second entry by a unit already inside is ignored, so the patch adds to inGrassCount once
    // per stay.
    if (!unit || std::ranges::count(unitsInGrass, engine::Ref<DynamicUnit>(unit)) > 0) return;
    unitsInGrass.emplace_back(unit);
    unit->currentGrass = this;
    ++unit->inGrassCount;
    TellArcher(*unit, true);

    if (unit->IsLocalHero()) {
        // With the hero already behind, the surface is see-through, and a new fade would jump back
        // to alpha 1.
        if (!isPlayerBehind) SetMaterialTransparent();
        PlayerGoInGrass();
        isPlayerInside = true;
        if (enterSound) unit->PlaySound({enterSound});
        if (isGrass) {
            unit->FadeUnit(endFadeValueUnit, 0, false);
            return;
        }
    } else {
        unit->FadeUnit(isPlayerInside ? endFadeValueUnit : 0, 0, false);
    }
    unit->SetActiveOutLine(false);
}

void ObjectFade::OnTriggerExit(engine::Collider& other) {
    DynamicUnit* unit = other.object.Get<DynamicUnit>();
    if (!unit || std::erase(unitsInGrass, engine::Ref<DynamicUnit>(unit)) == 0) return;
    TellArcher(*unit, false);
    if (unit->IsLocalHero()) {
        if (!isPlayerBehind) SetMaterialOpaque();
        PlayerGoOutGrass();
        isPlayerInside = false;
    }
    --unit->inGrassCount;
    // It may have entered a neighbouring patch before leaving this one.
    if (unit->currentGrass.Get() == this) unit->currentGrass = nullptr;

    // A Chaser that is still invisible must not be shown just because it left the patch.
    if (unit->GetUnitType<Chaser>() && unit->IsInvisible()) return;
    unit->ShowUnit(isGrass);
    if (!unit->isDead) unit->SetActiveOutLine(true);
}

engine::Tween ObjectFade::FadeMat(float endValue, float time) { return objecToFade->TweenAlpha(endValue, time); }

void ObjectFade::SetPlayerBehind(bool isBehind) {
    isPlayerBehind = isBehind;
    // While the hero is inside only the flag changes; OnTriggerExit reads it later to decide
    // whether to turn solid.
    if (isPlayerInside) return;
    if (isBehind) {
        SetMaterialTransparent();
    } else {
        SetMaterialOpaque();
    }
}

void ObjectFade::SetMaterialTransparent() {
    objecToFade->material.shader = engine::FindShader("Transparent/Diffuse");
    objecToFade->material.color.a = 1;
    fade = FadeMat(endFadeValueObject, fadeTimeObject);
}

void ObjectFade::SetMaterialOpaque() {
    // The fade has to stop first, or it could go on lowering the alpha set below.
    fade.Kill();
    objecToFade->material.shader = normalShader;
    objecToFade->material.color.a = 1;
}

void ObjectFade::PlayerGoInGrass() {
    for (DynamicUnit* unit : unitsInGrass) {
        if (!unit || unit->IsLocalHero()) continue;
        if (!isGrass) {
            unit->ShowUnit(false);
        } else if (!unit->IsInvisible()) {
            unit->FadeUnit(endFadeValueUnit, 0, false);
        }
    }
}

void ObjectFade::PlayerGoOutGrass() {
    for (DynamicUnit* unit : unitsInGrass) {
        if (unit && !unit->IsLocalHero()) unit->FadeUnit(0, 0, false);
    }
}

void BlindSpot::Report(const engine::Collider& other, bool isInside) {
    const DynamicUnit* unit = other.object.Get<DynamicUnit>();
    if (unit && unit->IsLocalHero()) roof->SetPlayerBehind(isInside);
}
