#pragma once

#include "screens/upgrade/UpgradePanel.h"

// Levels up the hero on show with energy drinks. Its picks are previewed on every hero screen.
class PanelTalentRight final : public UpgradePanel {
public:
    int TotalCoinCostMax() const override;
    bool CanUpgrade(bool isUpgradeMax) const override;
    void UpdateHeroFake();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(UnitUserData& hero) override;

    bool CanPick(bool hasItemLeft) const override;
    void HandlePicksChanged() override;
    int UseStockForMax() override;
    void AddExp(int gain) override;
    void HandleUpgraded() override { HandlePicksChanged(); }
    std::string_view SpendSource() const override;
};
