/*
 * Supplies the hero's side of the upgrade panel: stock, checks, preview and exp gain. Picks are
 * added to unitUserDataFake, which is set from the hero on show, and onRefresh announces the
 * change. The real hero gains its exp in AddExp, once the upgrade is paid for.
 */
#include "screens/upgrade/PanelTalentRight.h"

#include "core/AnalyticsConstants.h"
#include "data/save/BaseRoamingData.h"
#include "screens/Refusals.h"
#include "screens/showcase/HeroManager.h"
#include "screens/upgrade/MaxUpgrade.h"

namespace {

constexpr char heroIsLocked[] = "HERO IS LOCK";

UnitRoamingData& SavedHeroes() { return BaseRoamingData::Instance().GetUnitRoamingData(); }
UnitUserData& Hero() { return *HeroManager::CurrentHeroUserData(); }
int ExpToTop() { return UnitUserData::GetMaxExp() - Hero().exp; }

}  // namespace

// The stock is passed by value, so this trial walk leaves the save alone. If 250 exp are missing
// and an item gives 100, it prices (250 + 99) / 100 = 3 items.
int PanelTalentRight::TotalCoinCostMax() const { return PriceOfMaxUpgrade(SavedHeroes().itemsExp, ExpToTop()); }

bool PanelTalentRight::CanUpgrade(bool isUpgradeMax) const {
    // Must come first, since Hero() dereferences the same pointer.
    if (!HeroManager::CurrentHeroUserData()) return false;
    if (!Hero().isUnlocked) return DeclineWithBoxes(heroIsLocked);
    if (SavedHeroes().itemsExp.empty()) return Decline("NOT ENOUGH ITEM UPGRADE", refusalAccepted);
    if (!isUpgradeMax && TotalClick(false) <= 0) return Decline("NOT SELECT ITEM UPGRADE");
    return CanAfford(isUpgradeMax);
}

void PanelTalentRight::UpdateHeroFake() {
    UnitUserData& preview = HeroManager::Instance()->unitUserDataFake;
    // The preview is set from the hero each time; adding to the last one would count earlier picks
    // twice.
    preview.SetData(Hero().unitType, false, Hero().exp);
    preview.AddExp(TotalClick(true));
}

void PanelTalentRight::OnEnable() {
    if (HeroManager* heroes = HeroManager::Instance()) heroes->onReset.Add(this, &UpgradePanel::Reset);
    UpgradePanel::OnEnable();
}

void PanelTalentRight::OnDisable() {
    UpgradePanel::OnDisable();
    HeroManager* heroes = HeroManager::Instance();
    if (!heroes) return;
    heroes->unitUserDataFake = {};
    heroes->onReset.RemoveAll(this);
}

void PanelTalentRight::Show(UnitUserData& hero) {
    // The stock is bound first, as a smaller stack cuts the picks that the preview adds up.
    BindStock(SavedHeroes().itemsExp, &HeroExpUserData::heroExpType);
    UpdateHeroFake();

    const HeroManager& heroes = *HeroManager::Instance();
    const int level = hero.Level();
    // The hero's exp is a running total: with 1200 in a level from 1000 to 1500, the bar shows 200
    // of 500.
    const int levelStart = UnitUserData::CalculateExp(level);
    ShowProgress({.level = level,
                  .previewLevel = heroes.unitUserDataFake.Level(),
                  .expInLevel = hero.exp - levelStart,
                  .span = hero.isMaxLevel() ? 0 : UnitUserData::CalculateExp(level + 1) - levelStart,
                  .isMaxLevel = hero.isMaxLevel()},
                 heroes.colorWhite, heroes.colorBlue);
}

// A button with nothing left says nothing.
bool PanelTalentRight::CanPick(bool hasItemLeft) const {
    if (!hasItemLeft) return false;
    if (!Hero().isUnlocked) return DeclineWithBoxes(heroIsLocked);
    return !Hero().isMaxLevel() || Decline("ITEM CAN'T UPGRADE");
}

void PanelTalentRight::HandlePicksChanged() {
    // The preview is updated before listeners are told, so that they do not draw the old one.
    UpdateHeroFake();
    HeroManager::Instance()->onRefresh.Raise();
}

int PanelTalentRight::UseStockForMax() { return UseStock(SavedHeroes().itemsExp, ExpToTop()).exp; }

void PanelTalentRight::AddExp(int gain) {
    Hero().AddExp(gain);
    // UseStock leaves emptied stacks in the list, while CanUpgrade tests the list itself for being
    // empty.
    SavedHeroes().CleanItemExp();
}

std::string_view PanelTalentRight::SpendSource() const { return AnalyticsConstants::upgrade_unit; }
