/*
 * Loads the player's progress, keeps the one root in use and writes it back. Instance loads on
 * first use, and SaveData writes the whole root unless a SaveTogether is under way or the last
 * load failed. SaveState lives apart from the root, so these flags outlast a root that is
 * replaced. Failures are not thrown to the game, except when ClearData cannot delete the file:
 * they are logged and kept until TakeProblem hands them out.
 */
#include "data/save/BaseRoamingData.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "core/Log.h"
#include "data/save/SaveFormat.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Slot.h"

namespace {

struct SaveState {
    bool dataLoaded = false;  // until then a write could replace progress that we have not seen
    int openChanges = 0;      // calls of SaveTogether under way
    bool hasWriteFailed = false;
    std::map<SaveProblem, bool> isProblemTold;
};

SaveState& State() { return engine::Slot<SaveState>(); }

// An entry that exists is left as it is, so a problem already told does not become new again.
void Report(SaveProblem problem) { State().isProblemTold.try_emplace(problem, false); }

// Holds back saves while it lives.
class OpenChange {
public:
    OpenChange() { ++state.openChanges; }
    OpenChange(const OpenChange&) = delete;
    OpenChange& operator=(const OpenChange&) = delete;
    ~OpenChange() { --state.openChanges; }

private:
    SaveState& state = State();
};

std::shared_ptr<BaseRoamingData> ReportUnreadable(const std::string& reason) {
    Log::Error("[Data] Cannot load ", BaseRoamingData::UserDataPath(), ": ", reason);
    Report(SaveProblem::Unreadable);
    return nullptr;
}

std::shared_ptr<BaseRoamingData> MoveAsideAndStartAfresh(const std::string& reason) {
    engine::Files& files = engine::GetFiles();
    std::string newName;
    // The empty name lets the first pass through. If damaged-1 exists, the next pass tries
    // damaged-2, so earlier copies are never overwritten.
    for (int number = 1; newName.empty() || files.Exists(newName); ++number) {
        newName = "BaseUserData.damaged-" + std::to_string(number) + ".json";
    }
    // If the file cannot be moved, it is treated as unreadable: starting afresh would let the next
    // save replace it.
    if (const engine::FileResult moved = files.Rename(BaseRoamingData::FileName, newName); !moved)
        return ReportUnreadable(moved.error);

    Log::Error("[Data] The save is damaged and was kept as ", files.PathOf(newName), ": ", reason);
    Report(SaveProblem::Damaged);
    return BaseRoamingData::CreatePlayerData();
}

}  // namespace

void ISaveRoamingData::SaveData() { BaseRoamingData::Instance().SaveData(); }

BaseRoamingData& BaseRoamingData::Instance() {
    if (!engine::FindSlot<BaseRoamingData>()) LoadAndSetData();
    // After a failed load this still has to give a root, one that SaveData refuses to write.
    return engine::Slot<BaseRoamingData>();
}

void BaseRoamingData::SaveData() {
    if (State().openChanges > 0) return;
    // A screen may still hold a root that has been replaced. Its content must never reach the file.
    const BaseRoamingData& root = Instance();
    if (!State().dataLoaded) {
        Log::Error("[Data] Not saved, because ", UserDataPath(), " could not be loaded");
        return;
    }
    const std::string text = SaveFormat::Write(root);
    const engine::FileResult written = engine::GetFiles().Replace(FileName, text);
    // Only the first failure in a row is reported. After fail, fail, success, fail, the first and
    // the last are, because success also erases the told mark.
    const bool hadFailed = std::exchange(State().hasWriteFailed, !written);
    if (written) {
        State().isProblemTold.erase(SaveProblem::Unwritable);
        Log::Info("<b>Local PlayerRoammingData is Saved!</b>\n", text);
    } else if (!hadFailed) {
        Report(SaveProblem::Unwritable);
        Log::Error("[Data] Cannot write ", UserDataPath(), ": ", written.error);
    }
}

void BaseRoamingData::RetryFailedSave() {
    if (State().hasWriteFailed) Instance().SaveData();
}

void BaseRoamingData::SaveTogether(const std::function<void()>& change) {
    {
        // The inner scope must end before the save below, which would otherwise be held back too.
        // In a nested call the count drops from 2 to 1, so just the outermost call writes. If the
        // change throws, the count is still restored, but this call writes nothing.
        const OpenChange open;
        change();
    }
    Instance().SaveData();
}

void BaseRoamingData::RefreshData() {
    // Each getter creates its part if absent, so these parts are in the file from the next save
    // on.
    GetUnitRoamingData().RefreshData();
    GetCurrencyRoamingData().RefreshData();
    GetEquipmentRoamingData().RefreshData();
    GetStoryRoamingData().RefreshData();
    GetSettingRoammingData().RefreshData();
    GetDailyQuestRoamingData().RefreshData();
}

void BaseRoamingData::CheckAndLoadData() {
    if (!State().dataLoaded) LoadAndSetData();
}

void BaseRoamingData::LoadAndSetData() {
    std::shared_ptr<BaseRoamingData> loaded = LoadOrCreateUserData();
    // A failed reload leaves the earlier root in place but blocks saving until a load succeeds.
    State().dataLoaded = loaded != nullptr;
    if (loaded) engine::SetSlot(std::move(loaded));
}

std::shared_ptr<BaseRoamingData> BaseRoamingData::LoadOrCreateUserData() {
    const engine::FileContent file = engine::GetFiles().Read(FileName);
    if (file.status == engine::FileStatus::Missing) return CreatePlayerData();
    // Kept apart from a missing file, because a file that cannot be read now may still hold good
    // progress.
    if (file.status == engine::FileStatus::Failed) return ReportUnreadable(file.error);
    try {
        auto root = std::make_shared<BaseRoamingData>(SaveFormat::Read(file.bytes));
        Log::Info("Loaded data user path: ", UserDataPath());
        return root;
    } catch (const SaveFormat::Error& error) {
        return MoveAsideAndStartAfresh(error.what());
    }
}

std::optional<SaveProblem> BaseRoamingData::TakeProblem() {
    // Goes in the order of the enum, one problem for each call.
    for (auto& [problem, isTold] : State().isProblemTold) {
        if (!std::exchange(isTold, true)) return problem;
    }
    return std::nullopt;
}

void BaseRoamingData::ClearData() {
    engine::Slot<engine::Preferences>().Clear();
    if (engine::Files& files = engine::GetFiles(); files.Exists(FileName)) {
        if (const engine::FileResult removed = files.Remove(FileName); !removed) {
            throw std::runtime_error("Cannot delete " + UserDataPath() + ": " + removed.error);
        }
        // With the file gone, this installs an empty root and marks it as loaded, so the save
        // below is allowed even if the old file was unreadable.
        LoadAndSetData();
        Log::Info("<b>Data is Clean!</b>");
    }
    Instance().SaveData();
}

std::string BaseRoamingData::UserDataPath() { return engine::GetFiles().PathOf(FileName); }
