/*
 * Draws and moves the parts around the displayed hero. Views subscribe to HeroManager's refresh
 * event while enabled and receive the saved record. The painting part works on the model itself
 * and hands control back to HeroManager when black paint has to come off.
 */
#include "screens/showcase/Showcase.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/runtime/Input.h"
#include "screens/items/ItemViews.h"
#include "screens/showcase/HeroManager.h"
#include "units/DynamicUnit.h"

engine::Sprite HeroIcon(UnitType type) { return LoadItemIcon({static_cast<int>(type), 1, ItemType::Hero}); }

void HeroView::Refresh() {
    if (UnitUserData* hero = HeroManager::CurrentHeroUserData()) Show(*hero);
}

// Draws at once, because refreshes sent while the view was disabled did not reach it.
void HeroView::OnEnable() {
    if (HeroManager* manager = HeroManager::Instance()) manager->onRefresh.Add(this, &HeroView::Refresh);
    Refresh();
}

void HeroView::OnDisable() {
    if (HeroManager* manager = HeroManager::Instance()) manager->onRefresh.Remove(this, &HeroView::Refresh);
}

// A positive axis step gives a negative yaw: at speed 2, a step of 3 turns the hero by -6 degrees.
void RotationHero::OnFrame() {
    const HeroManager* manager = onRotation ? HeroManager::Instance() : nullptr;
    if (!manager || !manager->currentHero) return;
    manager->currentHero->transform.Rotate({0, -horizontalSpeed * engine::GetInput().MouseX(), 0});
}

// At 4:3 the ratio to 16:9 is 1.333, its root about 1.155, so 32 degrees become about 37. The
// floor of 1 keeps wider windows at 32.
void ShowcaseLens::OnLateFrame() {
    constexpr float designAspect = 16.0f / 9;
    auto& camera = object.Require<engine::Camera>();
    camera.lens.fieldOfView = fieldOfView * std::sqrt(std::max(designAspect / camera.GetView().aspect, 1.0f));
}

void MaterialCharacter::SetLockCharacter() {
    if (std::exchange(isLock, true)) return;
    for (engine::MeshRenderer* renderer : object.GetAllInChildren<engine::MeshRenderer>(engine::Search::All)) {
        renderer->material = materialBlack;
    }
}

// ReInit destroys the model that carries this component, so nothing here may touch members after
// that call.
void MaterialCharacter::SetUnlockCharacter() {
    if (std::exchange(isLock, false)) HeroManager::Instance()->ReInit();
}

void MenuPose::OnEnable() {
    auto& unit = object.Require<DynamicUnit>();
    unit.SetActiveRunSmoke(false);
    unit.SetAnimation(AnimationType::MENU_IDLE);
}

// isChanged starts false, so the first Change() applies materialNew.
void ChangeMaterial::SetLocked(bool locked) {
    object.Require<engine::Image>().material = locked ? materialNew : materialDefaule;
    isChanged = locked;
}
