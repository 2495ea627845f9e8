#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "screens/showcase/Showcase.h"
#include "screens/upgrade/ExpItemUI.h"

class ExpUI;

// What the hero's and the equipment's upgrade panels share. The player picks exp items and pays cash to use them, or
// pays once for as many as the top level needs. Either exchange reaches the disk in one write.
class UpgradePanel : public HeroView {
public:
    engine::Ref<engine::Text> textLevelCurrent;
    engine::Ref<engine::Text> textLevelFake;
    engine::Ref<engine::Text> textExpCurrent;
    engine::Ref<engine::Text> textExpNeed;
    engine::Ref<engine::Text> textCoinUpgrade;
    engine::Ref<engine::Text> textCoinUpgradeMax;
    engine::Ref<engine::Button> buttonUpgrade;
    engine::Ref<engine::Button> buttonUpgradeMax;
    std::vector<engine::Ref<engine::Button>> buttonExps;  // each carries an ExpItemUI, for the stack of its index
    engine::Ref<ExpUI> expUI;

    // The exp, or else the cash price, of all that is picked.
    int TotalClick(bool isExp) const;
    virtual int TotalCoinCostMax() const = 0;
    // Shows the reason when it refuses.
    virtual bool CanUpgrade(bool isUpgradeMax) const = 0;
    // Drops the picks.
    void Reset();

protected:
    // Where a hero or a piece stands.
    struct Progress {
        int level = 0;
        int previewLevel = 0;  // with the picked items
        int expInLevel = 0;
        int span = 0;  // of the level
        bool isMaxLevel = false;
    };

    void OnCreate() override;
    void OnDisable() override;

    // Whether a tap picks one more of a button's items; shows the reason when it refuses. Which comes first, the
    // reason or the test that the button has an item left, differs between the panels.
    virtual bool CanPick(bool hasItemLeft) const = 0;
    virtual void HandlePicksChanged() = 0;
    // Takes the items that Upgrade Max charges for out of the stock, and gives their exp.
    virtual int UseStockForMax() = 0;
    // The last step of an exchange, after its items have been taken.
    virtual void AddExp(int gain) = 0;
    virtual void HandleUpgraded() = 0;
    virtual std::string_view SpendSource() const = 0;

    template <class Stack, class Kind>
    void BindStock(const std::vector<Stack>& stock, Kind Stack::*kind) {
        for (std::size_t i = 0; i < buttonExps.size(); ++i) {
            std::optional<BaseItem> stack;
            if (i < stock.size()) stack = {static_cast<int>(stock[i].*kind), stock[i].quantity, stock[i].type};
            Item(i).Bind(stack);
        }
    }
    void ShowProgress(const Progress& progress, engine::Color plain, engine::Color picked, bool isLevelUp = false);
    // Shows "NOT ENOUGH CASH!" when it refuses.
    bool CanAfford(bool isUpgradeMax) const;

    // Both show a message and give false. The second one's button leads to the store's boxes.
    static bool Decline(std::string title, std::string caption = "OK");
    static bool DeclineWithBoxes(std::string title);

private:
    ExpItemUI& Item(std::size_t index) const { return buttonExps[index]->object.Require<ExpItemUI>(); }
    int Price(bool isUpgradeMax) const { return isUpgradeMax ? TotalCoinCostMax() : TotalClick(false); }
    void Pick(std::size_t index);
    void Upgrade(bool isUpgradeMax);
    int UsePicks();
};
