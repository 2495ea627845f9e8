#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/save/EquipmentRoamingData.h"
#include "data/save/ProgressRoamingData.h"
#include "data/save/UnitRoamingData.h"

// Why the player's progress did not load, or is not being saved.
enum class SaveProblem {
    Damaged,     // the file has been moved aside, and the game starts afresh
    Unreadable,  // the file is left alone, so nothing can be saved
    Unwritable,  // the folder is full or read-only: the progress waits in memory
};

// The player's whole progress: read from one file when it is first asked for, and replaced atomically at each save.
// A part that was never asked for is not in the file. A root that gets replaced lives on, so references stay valid.
class BaseRoamingData final : public ISaveRoamingData {
public:
    static constexpr char FileName[] = "BaseUserData.json";

    static BaseRoamingData& Instance();

    UnitRoamingData& GetUnitRoamingData() { return OnDemand(unitRoamingData); }
    CurrencyRoamingData& GetCurrencyRoamingData() { return OnDemand(currencyRoamingData); }
    EquipmentRoamingData& GetEquipmentRoamingData() { return OnDemand(equipmentRoamingData); }
    StoryRoamingData& GetStoryRoamingData() { return OnDemand(storyRoamingData); }
    SettingRoammingData& GetSettingRoammingData() { return OnDemand(settingRoamingData); }
    DailyQuestRoamingData& GetDailyQuestRoamingData() { return OnDemand(dailyQuestRoamingData); }
    RankProcessRoamingData& GetRankProcessRoamingData() { return OnDemand(rankProcessRoamingData); }

    // A write that fails does not stop the caller: it becomes a problem to tell, and is left to RetryFailedSave.
    void SaveData() override;
    void RefreshData() override;

    // Runs the change and then writes once, holding back every save asked for meanwhile (a quest that counts, say).
    // The disk thus gets all of an exchange or a match result, or none of it. Calls may nest.
    //     BaseRoamingData::SaveTogether([&] { AddSpentData(price, ...); AddData(reward, ...); });
    static void SaveTogether(const std::function<void()>& change);

    // Does nothing unless the latest write failed.
    static void RetryFailedSave();

    // Loads the file unless that has succeeded before.
    static void CheckAndLoadData();
    // Loads it in any case; what was in memory is dropped.
    static void LoadAndSetData();
    // The file's content without installing it: a new player when it is missing, or damaged and now moved aside.
    // Null when it cannot be read.
    static std::shared_ptr<BaseRoamingData> LoadOrCreateUserData();
    static std::shared_ptr<BaseRoamingData> CreatePlayerData() { return std::make_shared<BaseRoamingData>(); }
    // What went wrong with the file, to tell the player. Each problem is handed out once.
    static std::optional<SaveProblem> TakeProblem();

    // Wipes the preferences and the progress, and saves the empty root.
    static void ClearData();
    static std::string UserDataPath();

private:
    friend class SaveFormat;

    template <class Part>
    static Part& OnDemand(std::optional<Part>& part) {
        return part ? *part : part.emplace();
    }

    std::optional<UnitRoamingData> unitRoamingData;
    std::optional<CurrencyRoamingData> currencyRoamingData;
    std::optional<EquipmentRoamingData> equipmentRoamingData;
    std::optional<StoryRoamingData> storyRoamingData;
    std::optional<SettingRoammingData> settingRoamingData;
    std::optional<DailyQuestRoamingData> dailyQuestRoamingData;
    std::optional<RankProcessRoamingData> rankProcessRoamingData;
};
