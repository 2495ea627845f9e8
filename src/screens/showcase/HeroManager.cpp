/*
 * Keeps one model per hero type for the menu and shows one at a time. Creation reads the chosen
 * hero from the save and either shows it or, for a new player, schedules the choice panel. Showing
 * goes through InitHero, which reuses a model in `heros` or has MakeModel spawn and pose one.
 * Repainting goes the other way: onRefresh leads to MaterialCharacter, which may call back into
 * ReInit to swap the model.
 */
#include "screens/showcase/HeroManager.h"

#include "core/GameSetup.h"
#include "core/UnitPool.h"
#include "data/save/BaseRoamingData.h"
#include "engine/animation/Animator.h"
#include "screens/items/ItemViews.h"
#include "screens/showcase/Showcase.h"
#include "ui/effects/EffectUIManager.h"
#include "ui/panels/UIMenuManager.h"
#include "units/IUnit.h"

namespace {

constexpr float firstRunDelay = 0.2f;

UnitRoamingData& SavedHeroes() { return BaseRoamingData::Instance().GetUnitRoamingData(); }

// The unit's logic, its brain, its gravity and its battle outline all rest: a display model only poses.
void SwitchOffAllButPosing(engine::Object& model) {
    // MaterialCharacter is disabled here as well, yet Refresh still reaches it by calling it
    // directly.
    for (engine::Component* component : model.GetAll<engine::Component>()) {
        component->SetEnabled(dynamic_cast<engine::Animator*>(component) || dynamic_cast<MenuPose*>(component));
    }
}

}  // namespace

// The pointer leads into the save data itself, so a write through it changes the player's record.
UnitUserData* HeroManager::CurrentHeroUserData() {
    const HeroManager* manager = Instance();
    return manager && manager->currentHero ? &SavedHeroes().GetUnit(manager->currentHero->unitType) : nullptr;
}

// A hero that is already chosen but hidden, as after ActiveMenu(false), does not return early: it
// goes through InitHero and is shown again.
void HeroManager::SetHeroShow(UnitType type) {
    if (currentHero) {
        if (currentHero->unitType == type && currentHero->object.IsActive()) return;
        currentHero->object.SetActive(false);
    }
    currentHero = InitHero(type);
}

IUnit& HeroManager::InitHero(UnitType type) {
    const auto known = std::ranges::find_if(heros, [type](const IUnit* hero) { return hero->unitType == type; });
    IUnit& hero = known != heros.end() ? **known : *heros.emplace_back(MakeModel(type));
    hero.object.SetActive(true);
    hero.SetActiveHealthBar(false);
    return hero;
}

// Needs a hero on show. The type is read before the model is destroyed, and the old entry leaves
// `heros` before InitHero searches it, or the search would find the destroyed model.
void HeroManager::ReInit() {
    const UnitType type = currentHero->unitType;
    currentHero->object.SetActive(false);
    engine::Destroy(currentHero->object);
    std::erase(heros, currentHero);
    currentHero = InitHero(type);
}

void HeroManager::Refresh() {
    const UnitUserData* record = CurrentHeroUserData();
    if (!record) return;
    auto& paint = currentHero->object.Require<MaterialCharacter>();
    if (record->isUnlocked) {
        paint.SetUnlockCharacter();
    } else {
        paint.SetLockCharacter();
    }
}

void HeroManager::ActiveMenu(bool isActive) {
    // A screen may still ask while the scene is being taken down.
    if (goMenuBackground) goMenuBackground->SetActive(isActive);
    if (currentHero) currentHero->object.SetActive(isActive);
}

engine::Sprite HeroManager::GetIconHero() const {
    return currentHero ? HeroIcon(currentHero->unitType) : engine::Sprite();
}

void HeroManager::PutOnPlinth(engine::Transform& model) const {
    model.SetPosition(posHero);
    model.SetRotation(rotationHero);
    model.SetLocalScale(sizeHero);
}

// A duplicate stops before it loads or spawns anything. With no hero chosen, currentHero stays
// empty and the choice panel opens after 0.2 seconds; otherwise the chosen hero is also marked as
// unlocked.
void HeroManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    BaseRoamingData::CheckAndLoadData();
    const UnitType chosen = SavedHeroes().indexUnitSelectBattle;
    if (chosen == UnitType::None) {
        const auto welcome = [] { UIMenuManager::Instance()->ShowPanel(PanelType::PANEL_CHOOSE_CHARACTER); };
        StartRoutine(EffectUIManager::Instance().IEDelay(firstRunDelay, welcome));
        return;
    }
    SetHeroShow(chosen);
    SavedHeroes().UnlockUnit(chosen);
}

void HeroManager::OnEnable() {
    onRefresh.Add(this, &HeroManager::Refresh);
    if (GameSetup* setup = GameSetup::Instance()) setup->isInBattle = false;
}

void HeroManager::OnDisable() { onRefresh.Remove(this, &HeroManager::Refresh); }

IUnit& HeroManager::MakeModel(UnitType type) {
    const engine::Ref<IUnit> model = UnitPool::Instance()->Spawn(NameConstants::GetUnit(type));
    PutOnPlinth(model->transform);
    SwitchOffAllButPosing(model->object);
    return *model;
}
