#pragma once

#include "core/GameTypes.h"
#include "engine/graphics/Material.h"
#include "engine/gui/Image.h"
#include "engine/gui/Pointer.h"

class UnitUserData;

// The small parts round the hero on show.

engine::Sprite HeroIcon(UnitType type);

// Base of whatever shows the hero on show: it redraws when it is enabled and at every HeroManager::onRefresh.
class HeroView : public engine::Component {
public:
    // Does nothing while no hero is on show.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Show(UnitUserData& hero) = 0;
};

// Turns the hero on show while a finger that came down on its element moves sideways.
class RotationHero final : public engine::Component, public engine::PressHandler {
public:
    float horizontalSpeed = 2;  // degrees for each step of the "Mouse X" axis
    bool onRotation = false;

    void OnPointerDown(const engine::PointerEvent&) override { onRotation = true; }
    void OnPointerUp(const engine::PointerEvent&) override { onRotation = false; }

private:
    void OnFrame() override;
    void OnDisable() override { onRotation = false; }
};

// Opens the lens of the camera on its object in a window narrower than 16:9, so that the hero stays between the panels.
class ShowcaseLens final : public engine::Component {
public:
    float fieldOfView = 32;  // in a window of 16:9 or wider

private:
    void OnLateFrame() override;
};

// Paints the model of a locked hero black. Its own materials are lost, so unlocking asks for a fresh model.
class MaterialCharacter final : public engine::Component {
public:
    engine::Material materialBlack;
    bool isLock = false;

    void SetLockCharacter();
    void SetUnlockCharacter();
};

// Puts a display model into its menu stance, which its animator forgets whenever the model is hidden.
class MenuPose final : public engine::Component {
    void OnEnable() override;
};

// Gives the image on its object its locked or its normal look. Mind the names: each setter shows the other material.
class ChangeMaterial final : public engine::Component {
public:
    engine::ImageMaterial materialDefaule = engine::ImageMaterial::Normal;
    engine::ImageMaterial materialNew = engine::ImageMaterial::Grey;

    bool IsChanged() const { return isChanged; }
    void SetLocked(bool locked);
    void SetMaterialDefaule() { SetLocked(true); }
    void SetMaterialNew() { SetLocked(false); }
    void Change() { SetLocked(!isChanged); }

private:
    bool isChanged = false;
};
