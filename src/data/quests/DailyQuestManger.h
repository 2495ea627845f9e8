#pragma once

#include <vector>

#include "engine/runtime/Object.h"

class DailyQuestUI;

// Fills the quest screen's rows each time it is shown. The counting itself is QuestManager's, and goes on without it.
class DailyQuestManger final : public engine::Component {
public:
    std::vector<engine::Ref<DailyQuestUI>> dailyQuestUIs;  // DailyQuestTable::QuestsPerDay of them

    // Turns the day if it has ended, and shows its quests.
    void Init();

private:
    void OnEnable() override { Init(); }
};
