#pragma once

#include "screens/upgrade/UpgradePanel.h"

class EquipmentUserData;

// Upgrades the piece chosen in the equipment list with duct tape. Picks belong to the panel, not to a piece: they
// count for whichever is chosen.
class PanelEquipmentRight final : public UpgradePanel {
public:
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Image> imageIcon;
    engine::Color colorWhite;  // of the exp, without and with picked items
    engine::Color colorBlue;

    // The saved record of the chosen piece; null when none is chosen.
    static EquipmentUserData* ItemUserData();

    int TotalCoinCostMax() const override;
    bool CanUpgrade(bool isUpgradeMax) const override;
    void UpdateButtonItemExp();
    void UpdateEuipmentFake();

private:
    void OnDisable() override;
    void Show(UnitUserData& hero) override;

    bool CanPick(bool hasItemLeft) const override;
    void HandlePicksChanged() override;
    int UseStockForMax() override;
    void AddExp(int gain) override;
    void HandleUpgraded() override;
    std::string_view SpendSource() const override;

    bool isUpgrade = false;  // a level was just gained, which the next redraw celebrates
};
