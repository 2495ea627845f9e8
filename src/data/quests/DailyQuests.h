#pragma once

#include <any>
#include <optional>

#include "core/EventDispatcher.h"
#include "data/save/ProgressRoamingData.h"
#include "data/tables/RewardTables.h"

// The bus event that advances a quest; none when that kind of quest cannot count that target.
std::optional<EventID> CountedEvent(DailyQuestType kind, TagetType target);

// One quest in play: its row of the table, tied to its record in the save. QuestManager owns today's.
class IDailyQuest : public engine::Tracked {
public:
    // The record is named by its place, so the quest follows a save that is replaced. The row must outlive it.
    void SetData(const DailyQuestData& row, int day, int index);
    // Starts and stops counting.
    void Init();
    void RemoveEvent();

    const DailyQuestData& LocalData() const { return *localData; }
    DailyQuestUserData& UserData() const;
    TagetType Taget() const { return localData->tagetType; }
    int MaxCount() const { return localData->count; }
    int Count() const { return UserData().count; }
    // Ignored once the target has been reached.
    void SetCount(int value);
    bool Received() const { return UserData().received; }
    bool CanReceive() const { return !Received() && Count() >= MaxCount(); }

    // Grants the reward and marks it as taken, in one write. False when there is nothing to claim.
    bool Claim();

protected:
    virtual void Advance(const std::any& param) = 0;

private:
    void HandleEvent(engine::Component* sender, const std::any& param);

    const DailyQuestData* localData = nullptr;
    int dayIndex = 0;
    int recordIndex = 0;
};

// Counts wins, kills, boxes and upgrades, and saves at each.
class DailyQuestCount : public IDailyQuest {
    void Advance(const std::any& param) override;
};

// Counts the boost items used in matches, in the same way.
class DailyQuestUseItem final : public DailyQuestCount {};

// Follows the hero's level in a match. It changes too often to save: the match's result takes it along.
class DailyQuestUpgrade final : public IDailyQuest {
    void Advance(const std::any& param) override;
};
