/*
 * Builds the quest objects of the current day and starts them counting. BuildQuests stops and
 * drops the old ones, brings the calendar up to date, then makes a quest for each of the day's
 * table rows and ties it to the save record at the same position.
 */
#include "data/quests/QuestManager.h"

#include "core/GameSetup.h"
#include "core/Log.h"
#include "data/save/BaseRoamingData.h"

namespace {

// A calendar that has never run has no day to end: without this a new player would begin on the second.
void BeginFirstDay(DailyQuestRoamingData& calendar) {
    GameSetup* setup = GameSetup::Instance();
    if (setup && calendar.days.empty() && calendar.nextTimeReset == 0)
        calendar.nextTimeReset = setup->TimeLocal().EndTimeOfDaySeconds();
}

}  // namespace

void QuestManager::Init() {
    Log::Info("[Quest] Init quest");
    BuildQuests();
}

void QuestManager::BuildQuests() {
    // Listeners hold a pointer to their quest, so they are removed while the quests still exist.
    for (const auto& quest : quests) quest->RemoveEvent();
    quests.clear();

    DailyQuestRoamingData& calendar = BaseRoamingData::Instance().GetDailyQuestRoamingData();
    BeginFirstDay(calendar);
    calendar.RefreshData();

    // Read after the refresh, which may have moved on to another day.
    const int day = calendar.DayIndex();
    for (const DailyQuestData& row : DailyQuestTable::Get().days[day].Quests) {
        // The size before the insertion is the new quest's position, 0 for the first.
        const int index = static_cast<int>(quests.size());
        calendar.GetRecord(day, index);
        IDailyQuest& quest = *quests.emplace_back(GetDailyQuest(row.dailyQuestType));
        quest.SetData(row, day, index);
        quest.Init();
    }
}

std::unique_ptr<IDailyQuest> QuestManager::GetDailyQuest(DailyQuestType kind) {
    switch (kind) {
        case DailyQuestType::USE_ITEM: return std::make_unique<DailyQuestUseItem>();
        case DailyQuestType::COUNT: return std::make_unique<DailyQuestCount>();
        case DailyQuestType::UPGRATE: return std::make_unique<DailyQuestUpgrade>();
        default: return nullptr;
    }
}
