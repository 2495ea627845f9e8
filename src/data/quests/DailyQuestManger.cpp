/*
 * Rebuilds the day's quests, then gives each row the quest at its own position; at() throws if
 * rows outnumber quests.
 */
#include "data/quests/DailyQuestManger.h"

#include "data/quests/QuestManager.h"
#include "screens/quests/DailyQuestUI.h"

void DailyQuestManger::Init() {
    QuestManager& manager = QuestManager::Instance();
    manager.BuildQuests();
    for (std::size_t i = 0; i < dailyQuestUIs.size(); ++i) dailyQuestUIs[i]->SetData(*manager.Quests().at(i));
}
