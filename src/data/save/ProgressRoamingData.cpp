/*
 * Changes the balances, the story, the rank score and the quest calendar in memory. Lists that an
 * older save left short are lengthened when an entry is asked for, so callers need not check their
 * size first. The limits of the rank score and its claim flags come from the rank table, which
 * therefore has to load before they are used.
 */
#include "data/save/ProgressRoamingData.h"

#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "core/MathUtility.h"
#include "core/Search.h"
#include "data/tables/RewardTables.h"

namespace {

template <class T>
T& GrowTo(std::vector<T>& list, int index) {
    // Entry 3 of an empty list makes four default entries. A negative index adds nothing, and at()
    // then throws.
    if (index >= std::ssize(list)) list.resize(index + 1);
    return list.at(index);
}

}  // namespace

void CurrencyRoamingData::SetGem(int value) {
    gem = value;
    EventDispatcherExtension::PostEvent(EventID::GemChange, value);
}

void CurrencyRoamingData::SetCash(int value) {
    cash = value;
    EventDispatcherExtension::PostEvent(EventID::CashChange, value);
}

void CurrencyRoamingData::SetTicket(int value) {
    ticket = value;
    EventDispatcherExtension::PostEvent(EventID::Ticketchange, value);
}

void StoryRoamingData::UnlockNode(int id) {
    if (!Contains(nodeUnlockeds, id)) nodeUnlockeds.push_back(id);
}

void RankProcessRoamingData::SetScore(int value) { score = std::min(value, MaxScore()); }

void RankProcessRoamingData::AddScore(int gain) { SetScore(MathUtility::SaturatingAdd(score, gain)); }

int RankProcessRoamingData::MaxScore() { return RankProcessTable::Get().nodeRanks.back().Score; }

std::vector<bool>& RankProcessRoamingData::IsNodeClaimeds() {
    const std::size_t nodeCount = RankProcessTable::Get().nodeRanks.size();
    // Only ever lengthens: with 8 saved flags and 10 nodes, two false flags follow and the claims
    // keep their places.
    if (isNodeClaimeds.size() < nodeCount) isNodeClaimeds.resize(nodeCount);
    return isNodeClaimeds;
}

void DailyQuestRoamingData::SetDayIndex(int value) {
    dayIndex = value >= 0 && value < ConfigConstants::LimitDailyQuestDay ? value : 0;
}

DailyQuestDayUserData& DailyQuestRoamingData::GetDay(int day) { return GrowTo(days, day); }

DailyQuestUserData& DailyQuestRoamingData::GetRecord(int day, int quest) { return GrowTo(GetDay(day).datas, quest); }

void DailyQuestRoamingData::RefreshData() {
    GameSetup* setup = GameSetup::Instance();
    if (!setup || nextTimeReset >= setup->TimeLocal().NowInSeconds()) return;
    nextTimeReset = setup->TimeLocal().EndTimeOfDaySeconds();
    // The index moves before the records are cleared, so the new day loses what the last cycle
    // left there. After day 6 comes 7, which SetDayIndex turns into 0.
    SetDayIndex(dayIndex + 1);
    GetDay(dayIndex) = {};
}
