#pragma once

#include "ui/panels/BasePanel.h"

class DailyQuestManger;
class UITimeRemain;

// The page of today's quests. It counts down to the next day, and turns to it when that begins.
class PanelDailyQuest final : public SimpleBaseMenu {
public:
    engine::Ref<DailyQuestManger> questList;
    engine::Ref<UITimeRemain> countdown;

private:
    void OnEnable() override;
    void OnFrame() override;

    void ShowToday();
};
