/*
 * Checks the game's data tables: lookups by key, level and score, loading and caching through
 * BaseData, and the rules a table must meet to be read. The skill and level lookups use small
 * tables built by hand, while the other tests read the shipped JSON files and so depend on their
 * content. Complaint() spoils one value of a shipped table and returns what the reader says about
 * it.
 */
#include <nlohmann/json.hpp>

#include "core/PathConstants.h"
#include "data/tables/BaseData.h"
#include "data/tables/RewardTables.h"
#include "data/tables/UnitTables.h"
#include "support/TestApp.h"

namespace {

TEST(SkillRow, FindsValuesByKeyAndLevel) {
    TestApp app;
    // Rows with the same key are its levels, in order, wherever they stand: damage is 10, 25 and
    // 40 at levels 0, 1 and 2. A level outside that range, such as -1 or 3, takes the last one.
    // GetValue() turns a percentage into a fraction, 25 into 0.25, while GetRawValue() does not.
    const SkillItemData row{.id = 7,
                            .stats = {{"damage", 10, true, "", true},
                                      {"range", 6},
                                      {"damage", 25, true, "", true},
                                      {"time", 2, false, "", true},
                                      {"damage", 40, true, "Top", true}}};
    EXPECT_FLOAT_EQ(row.GetValue("damage", 1), 0.25f);
    EXPECT_EQ(row.GetRawValue("damage", 0), 10);
    EXPECT_EQ(row.GetRawValue("damage", -1), 40);
    EXPECT_EQ(row.GetLocalizeKey("damage", 3), "Top");
    EXPECT_EQ(row.GetValue("range", 2), 6);
    // Takes only rows with the last flag set, as raw numbers, so range is left out.
    EXPECT_EQ(row.GetDescriptionParams(1), (std::vector<float>{25, 2}));

    EXPECT_EQ(row.GetValue("stack", 0), 0);
    EXPECT_EQ(app.TakeErrors("[Skill] Error find stat: stack id: 7"), 1);
    EXPECT_EQ(SkillItemData().GetValue("stack", 0), 0);
    EXPECT_EQ(app.TakeErrors("[Skill] Get stats fail: stack id: 0"), 1);
}

TEST(LevelTables, ALevelBeginsAtItsEntry) {
    TestApp app;
    const UnitUpgradeTable heroes{{0, 100, 250}};
    // Entry i is the total exp at which level i begins, so 99 is still level 0 and 100 is level 1.
    // Exp outside the table takes the first or the last level.
    for (const auto& [exp, level] : {std::pair{-1, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {9999, 2}})
        EXPECT_EQ(heroes.GetLevel(exp), level);
    EXPECT_EQ(heroes.GetExp(-1), 0);
    EXPECT_EQ(app.TakeErrors("[Unit] Level not found: -1"), 1);
    EXPECT_EQ((EquipmentTable{{}, {0, 100}}).GetExp(2), 0);
}

TEST(RankTable, MergesThePoolsUpToARank) {
    TestApp app;
    const RankProcessTable& table = RankProcessTable::Get();
    EXPECT_EQ(table.GetIndexRank(-5), 0);
    EXPECT_EQ(table.GetIndexRank(table.itemActive[2].Score - 1), 1);
    EXPECT_EQ(table.GetRandomItem(1).Items().size(),
              table.itemActive[0].items.Items().size() + table.itemActive[1].items.Items().size());
}

TEST(BaseData, LoadsATableOnceAndReportsWhatItCannotLoad) {
    TestApp app;
    BaseData& data = BaseData::Instance();
    const StoreTable* store = data.GetDataFromResources<StoreTable>(PathConstants::StoreData);
    EXPECT_EQ(&StoreTable::Get(), store);
    // The path is already cached as a StoreTable, so asking for it as another type must give null
    // and not a wrongly cast pointer.
    EXPECT_EQ(data.GetDataFromResources<StoryTable>(PathConstants::StoreData), nullptr);
    EXPECT_EQ(data.GetAllDataFromResources<UnitTable>("UnitsData").size(), 9u);
    data.ClearCache();
    // Tables handed out earlier must outlive ClearCache(), since callers keep pointers to them:
    // store is read again below.
    EXPECT_NE(&StoreTable::Get(), store);
    EXPECT_EQ(store->gems.size(), 6u);

    EXPECT_EQ(data.GetDataFromResources<StoreTable>(""), nullptr);
    EXPECT_EQ(app.TakeErrors("[Data] Get data from resources path null"), 1);
    EXPECT_THROW(BaseData::Require<StoreTable>("Nowhere"), engine::DataError);
    EXPECT_EQ(app.TakeErrors("[LocalData] Path: Nowhere"), 1);
    EXPECT_EQ(app.TakeErrors("Nowhere.json"), 1);
}

// What the reader says to a shipped table with one value replaced, or removed when that is null.
template <class Table>
std::string Complaint(const std::string& path, const char* pointer, const nlohmann::json& value) {
    const nlohmann::json shipped = nlohmann::json::parse(*engine::GetResources().ReadFile(path + ".json"));
    // Both operations need an existing path. For a missing one the library throws an error of its
    // own type, which is not caught below, so an outdated pointer fails the test. A remove ignores
    // the value.
    const nlohmann::json change = {{"op", value.is_null() ? "remove" : "replace"}, {"path", pointer}, {"value", value}};
    try {
        Table::Read(engine::Json::Parse(shipped.patch(nlohmann::json::array({change})).dump(), "file"));
    } catch (const engine::DataError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(TableChecks, NameTheFieldThatIsWrong) {
    TestApp app;
    using namespace PathConstants;
    EXPECT_EQ(Complaint<UnitTable>(GetUnit(0), "/statsData/1", nullptr), "file: $.statsData: lacks Armor");
    EXPECT_EQ(Complaint<UnitTable>(GetUnit(0), "/skillsData/1/id", 2), "file: $.skillsData: holds one row twice");
    // Talents are held to more than skills: row 5 must have id 5, not merely an id that no other
    // row has.
    EXPECT_EQ(Complaint<UnitTable>(GetUnit(0), "/talentsData/5/id", 6),
              "file: $.talentsData: must number its rows from 0, in order");
    EXPECT_EQ(Complaint<UnitUpgradeTable>(UnitUpgradeData, "/heroLevelUps/3", 1),
              "file: $.heroLevelUps: must rise from row to row");
    EXPECT_EQ(Complaint<EquipmentTable>(PathConstants::EquipmentData, "/equipments/8", nullptr),
              "file: $.equipments: lacks Gauze");
    EXPECT_EQ(Complaint<StoreTable>(StoreData, "/boxStores/0/listRandomItems/0/id", "Gauze"),
              "file: $.boxStores[0].listRandomItems[0].id: unknown name \"Gauze\"");
    EXPECT_EQ(Complaint<StoryTable>(StoryData, "/startNode", 22), "file: $.startNode: must be the id of a node");
    // The target is a known name, but it does not fit this kind of quest, so the message points at
    // the quest and not at one field.
    EXPECT_EQ(
        Complaint<DailyQuestTable>(PathConstants::DailyQuestData, "/days/2/Quests/0/dailyQuestType", "OPEN_MACHINE"),
        "file: $.days[2].Quests[0]: this kind of quest cannot count that target");
    // An empty array, because null would ask Complaint() to remove the field.
    EXPECT_EQ(Complaint<BattleRewardTable>(PathConstants::BattleRewardData, "/items", nlohmann::json::array()),
              "file: $.items: must not be empty");
}

}  // namespace
