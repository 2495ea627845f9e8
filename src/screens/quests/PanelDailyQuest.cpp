/*
 * Shows today's quests with a countdown, and rebuilds both once the saved reset time has passed.
 */
#include "screens/quests/PanelDailyQuest.h"

#include "core/GameSetup.h"
#include "data/quests/DailyQuestManger.h"
#include "data/save/BaseRoamingData.h"
#include "screens/widgets/UITimeRemain.h"

namespace {

std::int64_t SecondsLeftToday() {
    const std::int64_t end = BaseRoamingData::Instance().GetDailyQuestRoamingData().nextTimeReset;
    return GameSetup::Instance()->TimeLocal().GetTimeRemainInSeconds(end);
}

}  // namespace

void PanelDailyQuest::OnEnable() {
    SimpleBaseMenu::OnEnable();
    ShowToday();
}

void PanelDailyQuest::OnFrame() {
    if (SecondsLeftToday() < 0) ShowToday();
}

void PanelDailyQuest::ShowToday() {
    // The list comes first, so the countdown is set from the reset time as it stands after Init.
    questList->Init();
    countdown->SetTimeRemain(SecondsLeftToday(), TimeRemainFormatType::HHMMSS);
}
