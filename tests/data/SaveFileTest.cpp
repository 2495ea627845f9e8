/*
 * Checks how the save file is loaded, repaired, set aside and written back. Most tests put text
 * into the in-memory File() before the first call of Save() or Wallet(), because that call loads
 * the save and later changes to the text go unnoticed. Trouble shows up in two places: as logged
 * errors, and as one pending problem that TakeProblem() hands out once. The last test leaves
 * memory for a real folder and kills a child process while it is saving.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "SaveFixture.h"
#include "data/tables/RewardTables.h"
#include "engine/runtime/Preferences.h"

namespace {

using SaveFile = SaveFixture;

// IsWrittenBackEqualAndCompact compares this text with the result of a load and a save. It may
// therefore hold only values that need no repair, and a field that the writer newly emits has to
// be added here. Ids from 9000000000 up need 64 bits.
constexpr char HandWritten[] = R"({
  "00": {"00": [{"00": 3, "01": true, "03": 520, "04": [{"00": 1, "01": true}, {"00": 0, "01": false}]}],
         "01": 3, "03": [{"00": 0, "01": 6, "02": 4, "10": 1}]},
  "01": {"00": 11, "01": -22, "02": 33},
  "02": {"00": [{"00": 9000000000, "01": 8, "02": true, "03": [3, 5], "04": 130}],
         "01": 9000000007, "03": [{"00": 0, "01": 4, "02": 5, "10": 2}]},
  "03": {"00": [0, 1, 21], "01": 21},
  "04": {"00": 0.3, "01": 0.75, "02": 1, "03": 4, "04": true, "05": "Nguyễn \"Rìu\""},
  "05": {"01": [{"01": []}, {"01": [{"01": 2, "02": true}]}], "02": 1, "03": 1700006399},
  "06": {"01": 120, "02": [false, true, true]}
})";

TEST_F(SaveFile, AHandWrittenSaveLoadsWithEveryField) {
    File() = HandWritten;
    UnitRoamingData& heroes = Save().GetUnitRoamingData();
    EXPECT_EQ(heroes.indexUnitSelectBattle, UnitType::Chaser);
    UnitUserData& chaser = heroes.Units().at(0);
    EXPECT_EQ(std::tuple(chaser.unitType, chaser.isUnlocked, chaser.exp), std::tuple(UnitType::Chaser, true, 520));
    // The file lists talent 1 before talent 0, so the lookup must go by id and not by position.
    EXPECT_EQ(std::tuple(chaser.IsTalentUnlocked(0), chaser.IsTalentUnlocked(1)), std::tuple(false, true));
    EXPECT_EQ(heroes.itemsExp.at(0).ConvertBaseItem(), (BaseItem{0, 6, ItemType::HeroExp}));
    EXPECT_EQ(heroes.itemsExp.at(0).heroExpType, HeroExpType::EnergyDrink75);
    EXPECT_EQ(std::tuple(Wallet().Gem(), Wallet().Cash(), Wallet().Ticket()), std::tuple(11, -22, 33));

    const EquipmentRoamingData& equipment = Save().GetEquipmentRoamingData();
    const EquipmentUserData& gauze = equipment.items.at(0);
    EXPECT_EQ(std::tuple(gauze.id, gauze.equipmentType, gauze.isUnlocked, gauze.exp),
              std::tuple(9000000000, EquipmentType::Gauze, true, 130));
    EXPECT_EQ(gauze.unitEquiped, (std::vector{UnitType::Chaser, UnitType::Hoplomachus}));
    EXPECT_EQ(equipment.sequenceId, 9000000007);
    EXPECT_EQ(equipment.itemExps.at(0).GetAllExp(), 4 * 75);

    EXPECT_EQ(Save().GetStoryRoamingData().nodeUnlockeds, (std::vector{0, 1, 21}));
    EXPECT_EQ(Save().GetStoryRoamingData().indexStand, 21);
    const SettingRoammingData& settings = Save().GetSettingRoammingData();
    EXPECT_EQ(std::tie(settings.musicValue, settings.soundValue, settings.graphicQuantity),
              std::tuple(0.3f, 0.75f, GraphicSetingType::NORMAL));
    EXPECT_EQ(std::tie(settings.avatarIndex, settings.canAuto, settings.userName),
              std::tuple(4, true, "Nguyễn \"Rìu\""));

    DailyQuestRoamingData& calendar = Save().GetDailyQuestRoamingData();
    EXPECT_EQ(std::tuple(calendar.DayIndex(), calendar.nextTimeReset), std::tuple(1, 1700006399));
    EXPECT_EQ(std::tuple(calendar.GetRecord(1, 0).count, calendar.GetRecord(1, 0).received), std::tuple(2, true));
    RankProcessRoamingData& rank = Save().GetRankProcessRoamingData();
    EXPECT_EQ(rank.Score(), 120);
    // The file holds three flags, yet index 3 can be read: IsNodeClaimeds() fills the list up to
    // the table's length with false.
    EXPECT_TRUE(!rank.IsNodeClaimeds()[0] && rank.IsNodeClaimeds()[2] && !rank.IsNodeClaimeds()[3]);
}

TEST_F(SaveFile, IsWrittenBackEqualAndCompact) {
    File() = HandWritten;
    Save().SaveData();
    // Comparing text is stricter than comparing values: the float 0.3f must be written as 0.3, not
    // as the longer number it becomes when widened to a double.
    EXPECT_EQ(File(), nlohmann::json::parse(HandWritten).dump());
}

TEST_F(SaveFile, MissingAndNullFieldsTakeTheirDefaults) {
    File() = R"({"00": {"00": null, "99": [1]}, "04": {"05": null}, "03": null})";
    EXPECT_EQ(Save().GetUnitRoamingData().indexUnitSelectBattle, UnitType::None);
    EXPECT_EQ(Save().GetUnitRoamingData().Units().size(), 9u);
    EXPECT_EQ(Save().GetSettingRoammingData().userName, "Player");
    EXPECT_EQ(Save().GetSettingRoammingData().soundValue, 1);
    EXPECT_EQ(Save().GetStoryRoamingData().indexStand, -1);
}

TEST_F(SaveFile, ValuesOutOfRangeAreRepaired) {
    // Values out of range are repaired one by one, unlike wrong types, which condemn the whole
    // file in EachDamagedFileIsKeptUnderANewName.
    File() = R"({
      "00": {"00": [null, {"00": 44}, {"00": 7, "01": true}, {"00": 2, "01": true, "03": -5, "04": [null]}, {"00": 2}],
             "01": 7, "03": [null, {"01": 3, "10": 9}]},
      "01": {"00": 1e30, "01": -99999999999},
      "02": {"00": [null, {"02": true}, {"00": 12, "01": 3, "03": [2, 2, 77, null]}], "01": 1},
      "03": {"00": [0, 99, null], "01": 99},
      "04": {"00": 1e300, "01": -3, "02": 8},
      "05": {"01": [null, {"01": [null, {"01": 4}]}], "02": 9, "03": -9223372036854775808},
      "06": {"01": 999999, "02": [null, true]}
    })";
    UnitRoamingData& heroes = Save().GetUnitRoamingData();
    EXPECT_EQ(heroes.indexUnitSelectBattle, UnitType::Clavamus);
    EXPECT_EQ(heroes.Units().size(), 2u);
    EXPECT_EQ(heroes.GetUnit(UnitType::Clavamus).exp, 0);
    EXPECT_TRUE(heroes.itemsExp.empty());
    EXPECT_EQ(std::tuple(Wallet().Gem(), Wallet().Cash()), std::tuple(INT_MAX, INT_MIN));

    EquipmentRoamingData& equipment = Save().GetEquipmentRoamingData();
    ASSERT_EQ(equipment.items.size(), 1u);
    EXPECT_EQ(equipment.items[0].unitEquiped, std::vector{UnitType::Clavamus});
    // The stored sequence is 1, but the kept record has id 12. Numbering must go on from the
    // higher of the two, or a later piece could get an id already in use.
    EXPECT_EQ(equipment.GetItem(EquipmentType::Gauze).id, 13);

    EXPECT_EQ(Save().GetStoryRoamingData().nodeUnlockeds, std::vector{0});
    EXPECT_EQ(Save().GetStoryRoamingData().indexStand, -1);
    const SettingRoammingData& settings = Save().GetSettingRoammingData();
    EXPECT_EQ(std::tie(settings.musicValue, settings.soundValue, settings.graphicQuantity),
              std::tuple(1.0f, 0.0f, GraphicSetingType::HIGHT));

    DailyQuestRoamingData& calendar = Save().GetDailyQuestRoamingData();
    EXPECT_EQ(std::tuple(calendar.DayIndex(), calendar.nextTimeReset), std::tuple(0, 0));
    // Here the position is the key, so the null before the record keeps its place and the record
    // stays at index 1. The claimed flags below work the same way.
    EXPECT_EQ(calendar.GetRecord(1, 1).count, 4);
    RankProcessRoamingData& rank = Save().GetRankProcessRoamingData();
    EXPECT_EQ(rank.Score(), rank.MaxScore());
    EXPECT_EQ(rank.IsNodeClaimeds().size(), RankProcessTable::Get().nodeRanks.size());
    EXPECT_TRUE(rank.IsNodeClaimeds()[1]);
    EXPECT_EQ(BaseRoamingData::TakeProblem(), std::nullopt);
}

TEST_F(SaveFile, IsLoadedOnceAndBeforeAnythingCanSave) {
    File() = R"({"01": {"00": 500}})";
    // Nothing has read the file yet. Saving must load first, or this empty object would replace
    // the 500 gems.
    BaseRoamingData().SaveData();
    EXPECT_EQ(OnDisk().GetCurrencyRoamingData().Gem(), 500);

    File() = R"({"01": {"00": 1}})";
    BaseRoamingData::CheckAndLoadData();
    EXPECT_EQ(Wallet().Gem(), 500);
}

TEST_F(SaveFile, EachDamagedFileIsKeptUnderANewName) {
    // Empty text, roots that are no object, a file cut short, wrong types, and nesting deep enough
    // to exhaust the stack of a recursive parser.
    const std::vector<std::string> damaged = {"",
                                              "null",
                                              "[]",
                                              R"({"01": {"00": 5)",
                                              R"({"01": {"00": "5"}})",
                                              R"({"03": {"00": 1}})",
                                              std::string(100'000, '[')};
    for (const std::string& text : damaged) {
        File() = text;
        // LoadAndSetData() reads the file again on each call, where CheckAndLoadData() would keep
        // what is loaded.
        BaseRoamingData::LoadAndSetData();
        EXPECT_EQ(Wallet().Gem(), 0);
        Save().SaveData();
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // The number in the name rises with each file, so a later damaged save does not replace an
        // earlier one.
        EXPECT_EQ(app.memory->contents.at("BaseUserData.damaged-" + std::to_string(i + 1) + ".json"), damaged[i]);
    }
    EXPECT_EQ(app.TakeErrors("The save is damaged"), std::ssize(damaged));
    EXPECT_EQ(BaseRoamingData::TakeProblem(), SaveProblem::Damaged);
    EXPECT_EQ(BaseRoamingData::TakeProblem(), std::nullopt);
}

TEST_F(SaveFile, AnUnreadableFileIsLeftAloneAndTriedAgain) {
    const std::string progress = File() = R"({"01": {"00": 500}})";
    app.memory->failReads = true;
    // Wallet() starts the load, which fails. What is in memory then is not the player's progress,
    // so writing it to the file must be refused.
    Wallet().SetGem(1);
    Wallet().SaveData();
    EXPECT_EQ(File(), progress);
    EXPECT_EQ(BaseRoamingData::TakeProblem(), SaveProblem::Unreadable);
    EXPECT_EQ(app.TakeErrors("Cannot load"), 1);
    EXPECT_EQ(app.TakeErrors("Not saved"), 1);

    app.memory->failReads = false;
    // A failed read does not count as loaded, so this call tries again, and the 500 from the file
    // replace the 1 set in between.
    BaseRoamingData::CheckAndLoadData();
    EXPECT_EQ(Wallet().Gem(), 500);
}

TEST_F(SaveFile, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
    File() = "{half";
    app.memory->failWrites = true;
    EXPECT_EQ(Wallet().Gem(), 0);
    // Writing works again from here, but the only copy of the damaged text is still in the file,
    // so the save has to hold back.
    app.memory->failWrites = false;
    Save().SaveData();
    EXPECT_EQ(File(), "{half");
    EXPECT_EQ(app.TakeErrors("BaseUserData.json"), 2);
}

TEST_F(SaveFile, AFailedWriteIsReportedOnceAndNotAsASuccess) {
    app.memory->failWrites = true;
    Save().SaveData();
    // The retry fails in the same way, but must not log a second error.
    BaseRoamingData::RetryFailedSave();
    EXPECT_EQ(app.CountLogged("is Saved!"), 0);
    EXPECT_EQ(app.TakeErrors("No space left"), 1);
    EXPECT_EQ(BaseRoamingData::TakeProblem(), SaveProblem::Unwritable);
    EXPECT_EQ(BaseRoamingData::TakeProblem(), std::nullopt);
}

TEST_F(SaveFile, ChangesSavedTogetherMakeOneWriteOrNone) {
    BaseRoamingData::SaveTogether([&] {
        Wallet().SetGem(5);
        Wallet().SaveData();
        // An inner call joins the outer one: nothing is written until the outermost function
        // returns. Cash has no SaveData() of its own and still reaches the file, since the whole
        // save is written at once.
        BaseRoamingData::SaveTogether([] { Wallet().SetCash(7); });
        EXPECT_EQ(Writes(), 0);
    });
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(OnDisk().GetCurrencyRoamingData().Cash(), 7);

    // A throw passes through without a write. It must also end the grouping, or the SaveData()
    // below would go on waiting.
    EXPECT_THROW(BaseRoamingData::SaveTogether([] { throw std::logic_error("half done"); }), std::logic_error);
    EXPECT_EQ(Writes(), 1);
    Save().SaveData();
    EXPECT_EQ(Writes(), 2);
}

TEST_F(SaveFile, ClearingLeavesAnEmptyRootAndNoPreferences) {
    File() = HandWritten;
    engine::Slot<engine::Preferences>().SetString("PlayerName_1", "Max");
    CurrencyRoamingData& heldByAScreen = Wallet();
    BaseRoamingData::ClearData();
    // The reference was taken before the clearing. It must stay valid, and saving through it must
    // not bring the old balance back.
    heldByAScreen.SaveData();
    EXPECT_EQ(File(), R"({"00":null,"01":null,"02":null,"03":null,"04":null,"05":null,"06":null})");
    EXPECT_FALSE(engine::Slot<engine::Preferences>().Has("PlayerName_1"));
}

// Buys cash for gems, one for one, until it is killed. The long name makes each write last long enough to be hit.
[[noreturn]] void ExchangeForEver(const engine::AppConfig& config) {
    const engine::App app(config);
    BaseRoamingData& save = BaseRoamingData::Instance();
    save.GetSettingRoammingData().userName.assign(200'000, 'x');
    CurrencyRoamingData& wallet = save.GetCurrencyRoamingData();
    while (true) {
        BaseRoamingData::SaveTogether([&wallet] {
            wallet.SetCash(wallet.Cash() + 1);
            // This save falls between the two halves of the exchange. SaveTogether() must hold it
            // back, or a kill could leave cash without its payment.
            wallet.SaveData();
            wallet.SetGem(wallet.Gem() - 1);
        });
    }
}

TEST(SaveOnDisk, AProcessKilledWhileSavingAlwaysLeavesAWholeSave) {
    constexpr int Kills = 30;
    const std::filesystem::path folder = testing::TempDir() + "harena-save-" + std::to_string(getpid());
    const engine::AppConfig config{.virtualDate = {}, .files = std::make_shared<engine::DiskFiles>(folder)};
    engine::Random random;
    int cashBefore = 0;
    // Goes past 30 rounds while no cash has been found, since kills that came before the first
    // finished write prove little. A failure ends the loop.
    for (int round = 0; (round < Kills || cashBefore == 0) && !HasFailure(); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) ExchangeForEver(config);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(1'000, 40'000)));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the folder is opened again, or it could still be writing.
        waitpid(child, &status, 0);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        const engine::App app(config);
        const CurrencyRoamingData& wallet = BaseRoamingData::Instance().GetCurrencyRoamingData();
        EXPECT_EQ(BaseRoamingData::TakeProblem(), std::nullopt);
        // Both balances start from 0 and move together, so a whole save has cash equal to minus
        // gems. The next check adds that no round may fall back behind the save found in the one
        // before.
        EXPECT_EQ(wallet.Cash(), -wallet.Gem());
        EXPECT_GE(wallet.Cash(), cashBefore);
        cashBefore = wallet.Cash();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
