#pragma once

#include <vector>

#include "core/BaseItem.h"
#include "engine/gui/Text.h"
#include "ui/panels/BasePanel.h"

class BaseItemUI;
struct BattleRewardData;

// What the victory and the defeat popup share. The first time that one shows it pays the match, in one write.
class ResultPopup : public SimpleBasePopup {
public:
    engine::Ref<engine::Text> textCup;
    engine::Ref<engine::Text> textCash;
    engine::Ref<engine::Text> textKill;
    engine::Ref<engine::Text> textNumberEnergy;

    // For a player who leaves the scene before the popup shows: the same payment, in one write, with nothing shown.
    // `living` is the count of units alive, which places a defeat.
    static void PayUnseen(bool hasWon, int kills, int living);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Pays and shows; called once.
    virtual void Settle(int kills) = 0;
    void Pay(const BattleRewardData& row, int kills, bool hasWon);
    static void ReturnToMenu(bool force);

private:
    bool isSettled = false;
};

class PopupVictory final : public ResultPopup {
public:
    engine::Ref<engine::Button> buttonContinues;
    engine::Ref<engine::Object> stageRewards;  // shown after a story stage
    std::vector<engine::Ref<BaseItemUI>> stageRewardViews;

private:
    void OnCreate() override;
    void Settle(int kills) override;
};

class PopupDefeat final : public ResultPopup {
public:
    engine::Ref<engine::Button> buttonMainMenu;
    engine::Ref<engine::Button> buttonTryAgian;
    engine::Ref<engine::Text> textTitleCount;  // the place

    static const BattleRewardData& RewardData();
    static const BattleRewardData& RewardData(int living);
    // Sets out for a new online match.
    static engine::Routine TryAgain();

private:
    void OnCreate() override;
    void Settle(int kills) override;
};

// One row of the reward table, on the load-map screen.
class LoadMapReward final : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Text> textRank;
    engine::Ref<engine::Text> textPoint;

private:
    void OnEnable() override;
};
