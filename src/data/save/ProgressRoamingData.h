#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "data/save/ISaveRoamingData.h"

// The save's five small parts.

// The balances. Setting one posts its change event, with the new value, and accepts a debt.
class CurrencyRoamingData final : public ISaveRoamingData {
public:
    int Gem() const { return gem; }
    int Cash() const { return cash; }
    int Ticket() const { return ticket; }
    void SetGem(int value);
    void SetCash(int value);
    void SetTicket(int value);

private:
    friend class SaveFormat;

    int gem = 0;
    int cash = 0;
    int ticket = 0;
};

class StoryRoamingData final : public ISaveRoamingData {
public:
    std::vector<int> nodeUnlockeds;  // the stages won, in the order of winning
    int indexStand = -1;             // the stage on which the marker stands, once there is one

    void UnlockNode(int id);
};

class SettingRoammingData final : public ISaveRoamingData {
public:
    float musicValue = 1;  // volumes, from 0 to 1
    float soundValue = 1;
    GraphicSetingType graphicQuantity = GraphicSetingType::HIGHT;
    int avatarIndex = 0;
    bool canAuto = false;             // the bot brain plays the player's hero
    std::string userName = "Player";  // as other players see it
};

// The rank score ("cups") and which of the track's rewards have been taken.
class RankProcessRoamingData final : public ISaveRoamingData {
public:
    int Score() const { return score; }
    // Stops at the end of the track.
    void SetScore(int value);
    void AddScore(int gain);
    static int MaxScore();

    // Holds a flag for every node of the rank table.
    std::vector<bool>& IsNodeClaimeds();

private:
    friend class SaveFormat;

    int score = 0;
    std::vector<bool> isNodeClaimeds;
};

// The progress of one quest.
struct DailyQuestUserData {
    int count = 0;
    bool received = false;
};

// One day of the cycle: a record for each of its quests, in the table's order.
struct DailyQuestDayUserData {
    std::vector<DailyQuestUserData> datas;
};

// The calendar of the daily quests, a cycle of seven days.
class DailyQuestRoamingData final : public ISaveRoamingData {
public:
    std::vector<DailyQuestDayUserData> days;
    std::int64_t nextTimeReset = 0;  // when the current day ends, in seconds of the local clock

    int DayIndex() const { return dayIndex; }
    // A value outside the cycle becomes 0.
    void SetDayIndex(int value);

    // These add the days and records that are missing, so do not keep the reference.
    DailyQuestDayUserData& GetDay(int day);
    DailyQuestUserData& GetRecord(int day, int quest);

    // Once the current day has ended, begins the next with fresh records, however long the player was away.
    // It needs the start-up component's clock, and does not save.
    void RefreshData() override;

private:
    friend class SaveFormat;

    int dayIndex = 0;
};
