/*
 * Checks the saved player records: rewards, balances, gear, heroes and the stats worked out from
 * them. A test changes the live save through DataUtility or through the records themselves, then
 * looks at the live objects, at the write count, or at a copy read back with OnDisk(). The live
 * save is shared state, so a reference such as hero or equipment shows what DataUtility did.
 */
#include "SaveFixture.h"
#include "core/EventDispatcher.h"
#include "data/CalculateUnitData.h"
#include "data/DataUtility.h"

namespace {

using Records = SaveFixture;

constexpr char Source[] = "Test";

TEST_F(Records, EachKindOfRewardLandsInItsPart) {
    // Each entry is id, quantity and type. BoostItem has no handler, and it stands before Ticket
    // to show that its error does not stop the rest of the list.
    const std::vector<BaseItem> rewards = {{3, 5, ItemType::Equipment},    {4, 1, ItemType::Hero},
                                           {2, 2, ItemType::HeroExp},      {2, 2, ItemType::HeroExp},
                                           {1, 3, ItemType::EquipmentExp}, {4, 1, ItemType::BoostItem},
                                           {0, 9, ItemType::Ticket}};
    DataUtility::AddData(rewards, Source, true);
    EXPECT_EQ(app.TakeErrors("[Data] Reward not implement: BoostItem"), 1);
    EXPECT_EQ(Writes(), 1);

    BaseRoamingData saved = OnDisk();
    EXPECT_TRUE(saved.GetEquipmentRoamingData().IsUnlocked(EquipmentType::Spinach));
    EXPECT_TRUE(saved.GetUnitRoamingData().GetUnit(UnitType::Bloodaxe).isUnlocked);
    ASSERT_EQ(saved.GetUnitRoamingData().itemsExp.size(), 1u);
    // Both HeroExp entries have id 2, so they merge into one stack of 2 + 2 = 4 items worth 100
    // each.
    EXPECT_EQ(saved.GetUnitRoamingData().itemsExp[0].GetAllExp(), 4 * 100);
    EXPECT_EQ(saved.GetEquipmentRoamingData().itemExps.at(0).GetAllCoinCost(), 3 * 20);
    EXPECT_EQ(saved.GetCurrencyRoamingData().Ticket(), 9);
}

TEST_F(Records, SpendingPostsTheNewBalanceAndChecksNothing) {
    std::vector<int> posted;
    auto& bus = engine::CreateObject("Bus").Add<EventDispatcher>();
    bus.RegisterListener(EventID::GemChange, {&bus, [&](engine::Component*, const std::any& param) {
                                                  posted.push_back(std::any_cast<int>(param));
                                              }});
    Wallet().SetGem(10);
    const std::vector<BaseItem> costs = {{0, 10, ItemType::Gem}, {0, 1, ItemType::Cash}};
    EXPECT_EQ(DataUtility::GetNotEnoughtItems(costs), std::vector{costs[1]});

    // Spending does not ask whether the balance is enough: 10 - 30 gives -20. A caller that must
    // not go into debt has to ask GetNotEnoughtItems() first.
    DataUtility::AddSpentData({0, 30, ItemType::Gem}, Source, false);
    EXPECT_EQ(posted, (std::vector{10, -20}));
    EXPECT_EQ(Writes(), 0);
}

TEST_F(Records, BalancesStacksAndExpSaturate) {
    UnitUserData& hero = Save().GetUnitRoamingData().GetUnit(UnitType::Chaser);
    // The second pass is the one that would overflow. Gem goes from 0 to -INT_MAX, then stops one
    // lower, at INT_MIN.
    for (int i = 0; i < 2; ++i) {
        for (const ItemType type : {ItemType::Cash, ItemType::HeroExp, ItemType::EquipmentExp})
            DataUtility::AddData({0, INT_MAX, type}, Source, false);
        DataUtility::AddSpentData({0, INT_MAX, ItemType::Gem}, Source, false);
        hero.AddExp(INT_MAX);
        Save().GetRankProcessRoamingData().AddScore(INT_MAX);
    }
    EXPECT_EQ(Wallet().Cash(), INT_MAX);
    EXPECT_EQ(Wallet().Gem(), INT_MIN);
    EXPECT_EQ(Save().GetUnitRoamingData().itemsExp[0].GetAllExp(), INT_MAX);
    EXPECT_EQ(Save().GetEquipmentRoamingData().itemExps[0].quantity, INT_MAX);
    EXPECT_TRUE(hero.isMaxLevel());
    EXPECT_EQ(Save().GetRankProcessRoamingData().Score(), RankProcessRoamingData::MaxScore());
}

TEST_F(Records, EquipmentRecordsAreNumberedOnceAndStayInPlace) {
    EquipmentRoamingData& equipment = Save().GetEquipmentRoamingData();
    // Asking about a missing record must not create it: Gauze is asked for first here, yet Spinach
    // gets id 1.
    EXPECT_FALSE(equipment.IsUnlocked(EquipmentType::Gauze));
    const EquipmentUserData& spinach = equipment.GetItem(EquipmentType::Spinach);
    EXPECT_EQ(spinach.id, 1);
    EXPECT_EQ(equipment.GetItem(EquipmentType::Gauze).id, 2);
    equipment.RefreshData();
    // Adding Gauze and refreshing must not move the Spinach record in memory, or references held
    // by callers would dangle.
    EXPECT_EQ(&equipment.GetItem(EquipmentType::Spinach), &spinach);
    EXPECT_EQ(equipment.GetItems(UnitType::None).size(), 10u);

    equipment.AddEquipmentExp(EquipmentExpType::DuctTape25, 0);
    equipment.AddEquipmentExp(EquipmentExpType::DuctTape50, -1);
    // A zero count leaves no stack behind, but a negative one is a debt and has to survive the
    // cleaning.
    equipment.CleanItemExps();
    ASSERT_EQ(equipment.itemExps.size(), 1u);
    EXPECT_EQ(equipment.itemExps[0].quantity, -1);
}

TEST_F(Records, EquipmentExpIsCountedInsideItsLevel) {
    const std::vector<int>& levels = EquipmentTable::Get().listExp;
    EquipmentUserData piece(EquipmentType::Gauze, 2);
    // The piece starts where level 2 begins, so 7 more exp counts as 7 inside that level.
    piece.AddExp(7);
    EXPECT_EQ(std::tuple(piece.Level(), piece.ExpCurrentLevel(), piece.ExpUpdate()),
              std::tuple(2, 7, levels[3] - levels[2]));
    piece.exp = piece.GetMaxExp();
    EXPECT_TRUE(piece.isMaxLevel());
    // No entry follows the last level and its exp counts as 0, so the distance becomes 0 -
    // levels.back().
    EXPECT_EQ(piece.ExpUpdate(), -levels.back());
}

TEST_F(Records, AHeroWearsSavedPiecesAndABotItsOwn) {
    UnitUserData& hero = Save().GetUnitRoamingData().GetUnit(UnitType::Chaser);
    EquipmentUserData& gauze = Save().GetEquipmentRoamingData().GetItem(EquipmentType::Gauze);
    Save().GetEquipmentRoamingData().GetItem(EquipmentType::Spinach).Equip(UnitType::Samnite);
    hero.Equip(gauze);
    hero.Equip(gauze);
    EXPECT_EQ(gauze.unitEquiped.size(), 1u);
    ASSERT_EQ(hero.GetCalculateUnitData().Items().size(), 1u);
    EXPECT_EQ(hero.GetCalculateUnitData().Items()[0].equipmentType, EquipmentType::Gauze);

    const CalculateUnitData bot(UnitType::Chaser, 3, 0.5f);
    EXPECT_EQ(bot.Level(), 3);
    // The saved Chaser wears Gauze by now, but a unit built from a type and a level does not take
    // gear from the save.
    EXPECT_TRUE(bot.Items().empty());
    EXPECT_EQ(CalculateUnitData(UnitType::Chaser, 15, 1).Level(), 0);
    EXPECT_EQ(app.TakeErrors("[Unit] Level not found: 15"), 1);
}

TEST_F(Records, StatsGrowWithTheLevelAndPercentagesBecomeFractions) {
    UnitData unit;
    unit.statsData.CreateData();
    unit.statsData.stats[0] = {1000, StatType::Health};
    unit.statsData.stats[1] = {4, StatType::Armor};
    unit.statsData.stats[6] = {5, StatType::CritRate, true};
    // Upgrades are matched by stat type, not by position. At level 10 Health is 1000 + 10 * 50 =
    // 1500, and CritRate is 5 + 10 * 1 = 15 percent, returned as 0.15. Armor has no upgrade and
    // stays 4.
    unit.upgradeStatsData.stats = {{1, StatType::CritRate}, {50, StatType::Health}};

    const std::vector<StatItem> stats = CalculateUnitData(unit, {}).GetStats(10);
    ASSERT_EQ(stats.size(), 12u);
    EXPECT_EQ(stats[0].value, 1500);
    EXPECT_EQ(stats[1].value, 4);
    EXPECT_FLOAT_EQ(stats[6].value, 0.15f);
    EXPECT_EQ(stats[11].statType, StatType::Shield);
}

}  // namespace
