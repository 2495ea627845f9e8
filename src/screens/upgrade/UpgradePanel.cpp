/*
 * Runs the shared flow of picking exp items and paying for an upgrade. Picks live in the item
 * buttons; TotalClick sums them as exp or cash, and derived panels react through
 * HandlePicksChanged. Upgrade checks first, then takes cash and items and adds the exp inside one
 * SaveTogether call, and finally drops the picks and calls HandleUpgraded.
 */
#include "screens/upgrade/UpgradePanel.h"

#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "screens/Navigation.h"
#include "screens/Refusals.h"
#include "screens/upgrade/ExpUI.h"
#include "services/SoundManager.h"

namespace {

BaseItem Cash(int amount) { return {0, amount, ItemType::Cash}; }

}  // namespace

// Two picks at 30 cash and one at 60 make 120.
int UpgradePanel::TotalClick(bool isExp) const {
    int total = 0;
    for (std::size_t i = 0; i < buttonExps.size(); ++i) {
        total += Item(i).QuantyUse() * (isExp ? Item(i).ExpPerItem() : Item(i).CashPerItem());
    }
    return total;
}

void UpgradePanel::Reset() {
    for (std::size_t i = 0; i < buttonExps.size(); ++i) Item(i).Reset();
    expUI->ResetLevelFake();
}

void UpgradePanel::OnCreate() {
    for (std::size_t i = 0; i < buttonExps.size(); ++i) {
        buttonExps[i]->onClick.Add(this, [this, i] { Pick(i); });
        Item(i).onUnselect.Add(this, &UpgradePanel::HandlePicksChanged);
    }
    buttonUpgrade->onClick.Add(this, [this] { Upgrade(false); });
    buttonUpgradeMax->onClick.Add(this, [this] { Upgrade(true); });
}

void UpgradePanel::OnDisable() {
    HeroView::OnDisable();
    Reset();
}

void UpgradePanel::ShowProgress(const Progress& progress, engine::Color plain, engine::Color picked, bool isLevelUp) {
    const int gain = TotalClick(true);
    const int levelsGained = progress.previewLevel - progress.level;
    // Levels are stored from 0 and shown from 1: stored 3 with a preview of 5 reads 4 and +2.
    textLevelCurrent->text = std::to_string(progress.level + 1);
    textLevelFake->text = levelsGained > 0 ? "+" + std::to_string(levelsGained) : "";
    textExpCurrent->text = progress.isMaxLevel ? "" : std::to_string(progress.expInLevel + gain);
    textExpCurrent->color = gain > 0 ? picked : plain;
    textExpNeed->text = progress.isMaxLevel ? "" : "/" + std::to_string(progress.span);
    textCoinUpgrade->text = std::to_string(TotalClick(false));
    textCoinUpgradeMax->text = std::to_string(TotalCoinCostMax());

    const auto fillAt = [&](int exp) {
        // At the top there is no next level to measure against, so the bar is simply full.
        return progress.isMaxLevel ? 1
                                   : engine::InverseLerp(0, static_cast<float>(progress.span), static_cast<float>(exp));
    };
    // At the top, a level-up run would fill the bar, start over and fill it again.
    expUI->GetExpIncrease(fillAt(progress.expInLevel), {}, isLevelUp && !progress.isMaxLevel);
    expUI->GetExpFake(gain > 0 ? fillAt(progress.expInLevel + gain) : 0);
}

bool UpgradePanel::CanAfford(bool isUpgradeMax) const {
    if (DataUtility::CanSpentData(Cash(Price(isUpgradeMax)))) return true;
    OfferToBuy("NOT ENOUGH CASH!", OpenStoreOnGemsAndCash);
    return false;
}

bool UpgradePanel::Decline(std::string title, std::string caption) {
    Refuse(std::move(title), std::move(caption));
    return false;
}

bool UpgradePanel::DeclineWithBoxes(std::string title) {
    Refuse(std::move(title), "GACHA", OpenStoreOnBoxes);
    return false;
}

void UpgradePanel::Pick(std::size_t index) {
    ExpItemUI& item = Item(index);
    // QuantityTotal leaves out the picks, so a stack of 3 can be picked three times.
    if (!CanPick(item.QuantityTotal() > 0)) return;
    item.SetQuantyUse(item.QuantyUse() + 1);
    HandlePicksChanged();
}

void UpgradePanel::Upgrade(bool isUpgradeMax) {
    if (!CanUpgrade(isUpgradeMax)) return;
    int gain = 0;
    BaseRoamingData::SaveTogether([&] {
        // The price is taken before the stock is used, because TotalCoinCostMax walks that same
        // stock.
        DataUtility::AddSpentData(Cash(Price(isUpgradeMax)), SpendSource(), false);
        gain = isUpgradeMax ? UseStockForMax() : UsePicks();
        AddExp(gain);
    });
    // Upgrade Max at the top costs nothing and brings nothing, which deserves no fanfare.
    if (gain > 0) PlayInterfaceSound("upgrade");
    // Upgrade Max does not use up earlier picks, so they are dropped here.
    Reset();
    HandleUpgraded();
}

int UpgradePanel::UsePicks() {
    // Summed first, as UpdateItem sets each count back to 0.
    const int gain = TotalClick(true);
    for (std::size_t i = 0; i < buttonExps.size(); ++i) Item(i).UpdateItem();
    return gain;
}
