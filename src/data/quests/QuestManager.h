#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/quests/DailyQuests.h"

// Keeps today's quests counting, in every scene and whether or not their screen has been opened.
class QuestManager : public Singleton<QuestManager> {
public:
    // The start-up component calls it when a scene starts.
    void Init();
    // Turns the day if it has ended, and replaces the quests with those of the current day.
    void BuildQuests();
    // In the table's order. A Ref to one reads as null after the next build.
    const std::vector<std::unique_ptr<IDailyQuest>>& Quests() const { return quests; }

    // A new quest of that kind; null for the two kinds that have no class.
    static std::unique_ptr<IDailyQuest> GetDailyQuest(DailyQuestType kind);

private:
    std::vector<std::unique_ptr<IDailyQuest>> quests;
};
