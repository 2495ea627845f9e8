/*
 * Reads the design tables for the store, the story, the rank track, the daily quests and the
 * battle rewards, and rejects data that later lookups could not work with. Small readers build on
 * one another, from single items to pools, packs and nodes, up to the Read of each table. Get goes
 * through BaseData::Require, which runs Read on the first request and returns the cached table
 * after that. A check that fails makes Read throw, BaseData logs it, and Get throws in turn.
 */
#include "data/tables/RewardTables.h"

#include "core/Constants.h"
#include "core/PathConstants.h"
#include "core/Search.h"
#include "data/quests/DailyQuests.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/BaseData.h"
#include "data/tables/TableReading.h"

using engine::Json;
using namespace TableReading;

namespace {

int ReadPositive(const Json& json) {
    const int number = json.As<int>();
    Check(json, number > 0, "must be above 0");
    return number;
}

// The key "id" is read as a different enum for each item type. The result is a plain number, so
// that one BaseItem can hold any of them.
template <class Kind>
int ReadKind(const Json& item) {
    const Kind kind = item.Get<Kind>("id");
    Check(item["id"], kind != Kind::None, "must name something");
    return static_cast<int>(kind);
}

int ReadItemId(const Json& item, ItemType type) {
    switch (type) {
        case ItemType::Equipment: return ReadKind<EquipmentType>(item);
        case ItemType::Hero: return ReadKind<UnitType>(item);
        case ItemType::HeroExp: return ReadKind<HeroExpType>(item);
        case ItemType::EquipmentExp: return ReadKind<EquipmentExpType>(item);
        case ItemType::BoostItem: return ReadKind<BoostItemType>(item);
        // For the other types the "id" key is not looked at, so a table may leave it out.
        default: return 0;
    }
}

BaseItem ReadAnyItem(const Json& json) {
    const ItemType type = json.Get<ItemType>("type");
    // The type has to be known first, since it decides which enum the id belongs to.
    return {ReadItemId(json, type), ReadPositive(json["quantity"]), type};
}

// Used for every reward except the ad rewards, which go through ReadAnyItem and may hold boost
// items.
BaseItem ReadItem(const Json& json) {
    const BaseItem item = ReadAnyItem(json);
    Check(json, item.type != ItemType::BoostItem, "a boost item can only be won by an ad");
    return item;
}

ListRandomItem ReadPool(const Json& json) {
    ListRandomItem pool;
    // The item and its points stand side by side in the same JSON object, so the entry is read
    // twice. Points of 0 are refused, as is a quantity of 0.
    for (const Json& entry : json.Items()) pool.AddItem(ReadItem(entry), ReadPositive(entry["point"]));
    Check(json, !pool.Items().empty(), "must not be empty");
    return pool;
}

EconomyData ReadPack(const Json& json) {
    EconomyData pack;
    pack.title = json.Get<std::string>("title");
    pack.quantity = ReadPositive(json["quantity"]);
    pack.spriteIcon = json.Get<std::string>("spriteIcon");
    pack.type = json.Get<EconomyType>("type");
    // A gem pack needs a productID, and its price and items are not read. Every other pack needs a
    // price and at least one item.
    if (pack.type == EconomyType::GEM) {
        pack.productID = json.Get<std::string>("productID");
    } else {
        pack.price = ReadPositive(json["price"]);
        pack.baseItems.items = ReadList(json["baseItems"], ReadItem);
        Check(json["baseItems"], !pack.baseItems.items.empty(), "must not be empty");
    }
    return pack;
}

BoxStore ReadBox(const Json& json) { return {ReadPool(json["listRandomItems"])}; }

LevelReward ReadLevelReward(const Json& json) {
    LevelReward reward{{ReadList(json["levelRewardItems"], ReadItem)},
                       ReadPool(json["ItemRewardBonus"]),
                       {ReadList(json["ListRewardAds"], ReadAnyItem)}};
    // The carousel that shows them recycles its cells, and a cell's widget fits one type.
    const std::vector<BaseItem>& ads = reward.ListRewardAds.items;
    // An empty list is allowed: front() is only reached inside the loop, when there is an item to
    // compare with.
    for (const BaseItem& item : ads) Check(json["ListRewardAds"], item.type == ads.front().type, "must be of one type");
    return reward;
}

StoryNode ReadStoryNode(const Json& json) {
    StoryNode node{json.Get<int>("id"), json.Get<std::string>("name"), {}};
    // A node without a reward is valid and keeps the empty one it was built with.
    if (json.Has("reward")) node.reward = ReadLevelReward(json["reward"]);
    return node;
}

NodeRankData ReadRankNode(const Json& json) {
    // A node that does not mention isRank is an ordinary step of the track.
    return {json.Get<int>("Score"), ReadItem(json["reward"]), json.Get("isRank", false)};
}

ItemRankActive ReadRankItems(const Json& json) { return {ReadPool(json["items"]), json.Get<int>("Score")}; }

DailyQuestData ReadQuest(const Json& json) {
    DailyQuestData quest{.title = json.Get<std::string>("title"),
                         .icon = json.Get<std::string>("icon"),
                         .reward = ReadItem(json["reward"]),
                         .dailyQuestType = json.Get<DailyQuestType>("dailyQuestType"),
                         .count = ReadPositive(json["count"]),
                         .tagetType = json.Get<TagetType>("tagetType")};
    // CountedEvent gives no value for a pair of quest type and target that cannot be counted, so
    // the mistake shows when the table loads and not during play.
    Check(json, CountedEvent(quest.dailyQuestType, quest.tagetType).has_value(),
          "this kind of quest cannot count that target");
    return quest;
}

DailyQuestDayData ReadQuestDay(const Json& json) {
    DailyQuestDayData day{ReadList(json["Quests"], ReadQuest)};
    Check(json["Quests"], day.Quests.size() == DailyQuestTable::QuestsPerDay,
          "must hold one quest for each row of the screen");
    return day;
}

BattleRewardData ReadPlaces(const Json& json) {
    return {json.Get<int>("NumberUnit"), json.Get<int>("NumberCup"), json.Get<int>("NumberCash")};
}

}  // namespace

const StoreTable& StoreTable::Get() { return BaseData::Require<StoreTable>(PathConstants::StoreData); }

StoreTable StoreTable::Read(const Json& json) {
    StoreTable table{ReadList(json["gems"], ReadPack), ReadList(json["cashs"], ReadPack),
                     ReadList(json["boxStores"], ReadBox)};
    // Further boxes are accepted, but the first two places must be filled.
    Check(json["boxStores"], table.boxStores.size() >= 2, "must hold the character box and the equipment box");
    return table;
}

// Null when no node has the id. SaveRepair relies on that to drop stages that the table does not
// hold.
const StoryNode* StoryTable::GetStoryNode(int id) const { return FindBy(storyNodes, &StoryNode::id, id); }

const StoryTable& StoryTable::Get() { return BaseData::Require<StoryTable>(PathConstants::StoryData); }

StoryTable StoryTable::Read(const Json& json) {
    StoryTable table{ReadList(json["storyNodes"], ReadStoryNode), json.Get<int>("startNode")};
    // GetStoryNode returns a single node for an id, so two nodes sharing one could not be told
    // apart.
    CheckDistinct(json["storyNodes"], table.storyNodes, &StoryNode::id);
    // Runs on the finished table, because it looks the id up with the table's own method.
    Check(json["startNode"], table.GetStoryNode(table.startNode), "must be the id of a node");
    return table;
}

// Needs the rows in rising order of Score, which Read checks.
int RankProcessTable::GetIndexRank(int score) const { return LastReached(itemActive, &ItemRankActive::Score, score); }

int RankProcessTable::GetIndexRank() const {
    return GetIndexRank(BaseRoamingData::Instance().GetRankProcessRoamingData().Score());
}

ListRandomItem RankProcessTable::GetRandomItem(int rank) const {
    ListRandomItem pool;
    // Pools add up: rank 2 merges those of rows 0, 1 and 2. A rank past the last row takes every
    // row, and a negative one gives an empty pool.
    for (int i = 0; i <= rank && i < std::ssize(itemActive); ++i) pool.AddItem(itemActive[i].items);
    return pool;
}

const RankProcessTable& RankProcessTable::Get() {
    return BaseData::Require<RankProcessTable>(PathConstants::RankProcessData);
}

RankProcessTable RankProcessTable::Read(const Json& json) {
    RankProcessTable table{ReadList(json["nodeRanks"], ReadRankNode), ReadList(json["itemActive"], ReadRankItems)};
    const std::vector<NodeRankData>& nodes = table.nodeRanks;
    // With the scores rising, the last node holds the highest one, which
    // RankProcessRoamingData::MaxScore takes as the cap.
    CheckRising(json["nodeRanks"], nodes, &NodeRankData::Score);
    CheckRising(json["itemActive"], table.itemActive, &ItemRankActive::Score);
    // A new player's score is 0, so even that score has a rank.
    Check(json["nodeRanks"], nodes.front().Score == 0 && nodes.front().isRank, "must begin with a rank at 0");
    // SetScore stops at the last node, so the highest score a player can reach is a rank as well.
    Check(json["nodeRanks"], nodes.back().isRank, "must end with a rank");
    return table;
}

const DailyQuestTable& DailyQuestTable::Get() {
    return BaseData::Require<DailyQuestTable>(PathConstants::DailyQuestData);
}

DailyQuestTable DailyQuestTable::Read(const Json& json) {
    DailyQuestTable table{ReadList(json["days"], ReadQuestDay)};
    // The saved day index runs from 0 up to this limit, so the table needs exactly one entry for
    // each value.
    Check(json["days"], table.days.size() == ConfigConstants::LimitDailyQuestDay, "must hold seven days");
    return table;
}

const BattleRewardTable& BattleRewardTable::Get() {
    return BaseData::Require<BattleRewardTable>(PathConstants::BattleRewardData);
}

BattleRewardTable BattleRewardTable::Read(const Json& json) {
    BattleRewardTable table{ReadItem(json["itemPerKill"]), ReadList(json["items"], ReadPlaces)};
    // RowForPlace takes the first row that fits, which is the closest one only while the rows
    // rise.
    CheckRising(json["items"], table.items, &BattleRewardData::NumberUnit);
    return table;
}

const BattleRewardData& BattleRewardTable::RowForPlace(int place) const {
    const auto row =
        std::ranges::find_if(items, [place](const BattleRewardData& each) { return each.NumberUnit >= place; });
    return row != items.end() ? *row : items.back();
}
