#pragma once

#include <string>
#include <vector>

#include "data/Rewards.h"

namespace engine {
class Json;
}

// The design tables of what the player earns and buys. Each Get() gives the shipped table, which lives as long as
// the App. Icons are resource paths.

enum class EconomyType { NONE = -1, GEM, CASH };

// One pack of the store: gems for real money, or cash for gems.
struct EconomyData {
    std::string title;
    int quantity = 0;  // as shown; for a gem pack also what is granted
    std::string spriteIcon;
    std::string content;
    EconomyType type = EconomyType::NONE;
    std::string productID;   // of a gem pack
    ListBaseItem baseItems;  // the first is what a cash pack grants
    int price = 0;           // of a cash pack, in gems
};

struct BoxStore {
    ListRandomItem listRandomItems;
};

struct StoreTable {
    std::vector<EconomyData> gems;
    std::vector<EconomyData> cashs;
    std::vector<BoxStore> boxStores;  // the character box, then the equipment box

    static const StoreTable& Get();
    static StoreTable Read(const engine::Json& json);
};

// One stage of the story map. A stage that has no map offers nothing.
struct StoryNode {
    int id = 0;
    std::string name;  // for designers; players see the term "ui/story_name_stage_" and the id
    LevelReward reward;
};

struct StoryTable {
    std::vector<StoryNode> storyNodes;
    int startNode = 0;

    // Null when there is none.
    const StoryNode* GetStoryNode(int id) const;

    static const StoryTable& Get();
    static StoryTable Read(const engine::Json& json);
};

// One node of the rank track.
struct NodeRankData {
    int Score = 0;
    BaseItem reward;
    bool isRank = false;  // a new rank begins here
};

// The items of the rank that begins at a score.
struct ItemRankActive {
    ListRandomItem items;
    int Score = 0;
};

// Both lists rise in score. The track begins at 0 with a rank and ends with one.
struct RankProcessTable {
    std::vector<NodeRankData> nodeRanks;
    std::vector<ItemRankActive> itemActive;

    // The index into itemActive for a score, or for the saved score.
    int GetIndexRank(int score) const;
    int GetIndexRank() const;
    // One pool of the items of all ranks up to that index, or up to the player's.
    ListRandomItem GetRandomItem(int rank) const;
    ListRandomItem GetRandomItem() const { return GetRandomItem(GetIndexRank()); }

    static const RankProcessTable& Get();
    static RankProcessTable Read(const engine::Json& json);
};

enum class DailyQuestType { USE_ITEM, COUNT, STAY_ONE_ROUND, OPEN_MACHINE, UPGRATE };

enum class TagetType {
    WIN_BATTLE,
    DEFEAT_CHARACTOR,
    DEFEAT_CHARACTOR_INSIDE_BUSH,
    STAY_ONE_ROUND,
    USE_HEALTH_KITS,
    OPEN_MACHINE_CHARACTER,
    OPEN_MACHINE_EQUIPMENT,
    UPGRATE_TALENT,
    UPGRATE_EQUIPMENT,
    UPGRATE_TIER,
    USE_ARRMOR_KITS,
    USER_ENERGYDRINK,
};

// One quest.
struct DailyQuestData {
    std::string title;  // a term of the tab "ui" that takes the count
    std::string icon;
    BaseItem reward;
    DailyQuestType dailyQuestType = DailyQuestType::COUNT;
    int count = 0;  // the target
    TagetType tagetType = TagetType::WIN_BATTLE;
};

struct DailyQuestDayData {
    std::vector<DailyQuestData> Quests;
};

struct DailyQuestTable {
    static constexpr int QuestsPerDay = 4;

    std::vector<DailyQuestDayData> days;  // the seven of the cycle

    static const DailyQuestTable& Get();
    static DailyQuestTable Read(const engine::Json& json);
};

// What the places up to NumberUnit are paid.
struct BattleRewardData {
    int NumberUnit = 0;
    int NumberCup = 0;  // rank score
    int NumberCash = 0;
};

struct BattleRewardTable {
    BaseItem itemPerKill;
    std::vector<BattleRewardData> items;  // in rising NumberUnit; the first is the victory's

    // The first row that reaches down to the place, or else the last.
    const BattleRewardData& RowForPlace(int place) const;

    static const BattleRewardTable& Get();
    static BattleRewardTable Read(const engine::Json& json);
};
