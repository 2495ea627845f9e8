#pragma once

#include "engine/gui/Text.h"

struct BattleRewardData;

// The HUD's counters: who is still alive, the local hero's kills, and the cups of the best reward tier reached, with
// a short notice on reaching one.
class PanelMainBattleLeft final : public engine::Component {
public:
    engine::Ref<engine::Text> textSurvivors;
    engine::Ref<engine::Text> textKill;
    engine::Ref<engine::Text> textCup;
    engine::Ref<engine::Text> textNextRank;   // the notice
    engine::Ref<engine::Text> textPointRank;  // its cups

    // The tier of the present living count.
    static const BattleRewardData& RewardData();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() { StartRoutine(UpdateTextKill()); }
    engine::Routine UpdateTextKill();
    void ShowNotice(const BattleRewardData& tier);

    engine::RoutineHandle notice;
};
