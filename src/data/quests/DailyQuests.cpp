/*
 * Turns game events into progress on a daily quest and grants its reward. Init looks up the event
 * for the quest's kind and target and registers HandleEvent, which calls the subclass's Advance
 * until the target is reached. The count and the received mark live in the save's record, which
 * UserData looks up anew at each use. SetData has to come first, because the other methods read
 * the row through a pointer that is null until then.
 */
#include "data/quests/DailyQuests.h"

#include <array>

#include "core/AnalyticsConstants.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"

namespace {

struct Counting {
    DailyQuestType kind;
    TagetType target;
    EventID event;
};

constexpr std::array<Counting, 11> Countings = {{
    {DailyQuestType::USE_ITEM, TagetType::USE_HEALTH_KITS, EventID::UseHealthKits},
    {DailyQuestType::USE_ITEM, TagetType::USE_ARRMOR_KITS, EventID::UseArmorKits},
    {DailyQuestType::USE_ITEM, TagetType::USER_ENERGYDRINK, EventID::UserEnergyDrink},
    {DailyQuestType::COUNT, TagetType::WIN_BATTLE, EventID::Win},
    {DailyQuestType::COUNT, TagetType::DEFEAT_CHARACTOR, EventID::DefeatCharacter},
    {DailyQuestType::COUNT, TagetType::DEFEAT_CHARACTOR_INSIDE_BUSH, EventID::DefeatCharacterInsideBush},
    {DailyQuestType::COUNT, TagetType::OPEN_MACHINE_CHARACTER, EventID::OpenMachineCharacter},
    {DailyQuestType::COUNT, TagetType::OPEN_MACHINE_EQUIPMENT, EventID::OpenMachineEquipment},
    {DailyQuestType::COUNT, TagetType::UPGRATE_TALENT, EventID::UpgradeTalent},
    {DailyQuestType::COUNT, TagetType::UPGRATE_EQUIPMENT, EventID::UpgradeEquipment},
    {DailyQuestType::UPGRATE, TagetType::UPGRATE_TIER, EventID::UpgradeTierBattle},
}};

}  // namespace

// A pair that is not in the table gives no event: with USE_ITEM and WIN_BATTLE, Init registers
// nothing and the quest never advances by itself.
std::optional<EventID> CountedEvent(DailyQuestType kind, TagetType target) {
    for (const Counting& counting : Countings) {
        if (counting.kind == kind && counting.target == target) return counting.event;
    }
    return {};
}

void IDailyQuest::SetData(const DailyQuestData& row, int day, int index) {
    localData = &row;
    dayIndex = day;
    recordIndex = index;
}

void IDailyQuest::Init() {
    EventDispatcher* bus = EventDispatcher::Instance();
    const std::optional<EventID> event = CountedEvent(localData->dailyQuestType, Taget());
    if (bus && event) bus->RegisterListener(*event, {this, &IDailyQuest::HandleEvent});
}

// Finds the event again from the row, so the row must still be the one that Init used; otherwise
// the old listener would stay registered.
void IDailyQuest::RemoveEvent() {
    EventDispatcher* bus = EventDispatcher::Instance();
    const std::optional<EventID> event = CountedEvent(localData->dailyQuestType, Taget());
    if (bus && event) bus->RemoveListener(*event, {this, &IDailyQuest::HandleEvent});
}

// A finished quest has nothing to record, so it spares the match a write to the disk.
void IDailyQuest::HandleEvent(engine::Component* /*sender*/, const std::any& param) {
    if (Count() < MaxCount()) Advance(param);
}

DailyQuestUserData& IDailyQuest::UserData() const {
    return BaseRoamingData::Instance().GetDailyQuestRoamingData().GetRecord(dayIndex, recordIndex);
}

void IDailyQuest::SetCount(int value) {
    // A finished quest cannot fall back: at 5 of 5, setting 0 changes nothing. The value is not
    // capped, so going from 2 to 9 stores 9.
    if (Count() < MaxCount()) UserData().count = value;
}

bool IDailyQuest::Claim() {
    if (!CanReceive()) return false;
    // Marked before the reward is added, so that the write made along with the reward holds both.
    // A second claim then stops at CanReceive.
    UserData().received = true;
    DataUtility::AddData(localData->reward, AnalyticsConstants::daily_quest, true);
    return true;
}

void DailyQuestCount::Advance(const std::any& /*param*/) {
    SetCount(Count() + 1);
    BaseRoamingData::Instance().SaveData();
}

// The event carries the level itself, so it replaces the count: 3 and then 5 leaves 5, not 8. A
// payload that is not an int throws std::bad_any_cast.
void DailyQuestUpgrade::Advance(const std::any& param) { SetCount(std::any_cast<int>(param)); }
