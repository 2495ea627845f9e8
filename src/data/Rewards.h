#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/BaseItem.h"

// A fixed list of rewards.
struct ListBaseItem {
    std::vector<BaseItem> items;
};

// One entry of a weighted pool.
struct RandomItemRemove : BaseItem {
    int point = 0;          // its weight
    float ratePercent = 0;  // in a prepared draw order, where its share begins, from 0 to 1
};

// A weighted pool: each entry is drawn with the chance point / total.
class ListRandomItem {
public:
    const std::vector<RandomItemRemove>& Items() const { return items; }
    void AddItem(const BaseItem& item, int point);
    void AddItem(const ListRandomItem& other);

    // Nothing from an empty pool. A pool without weight logs an error and always gives its lightest entry.
    std::optional<BaseItem> RandomReward() const;
    // As many draws as asked, but no more than there are entries; an entry may come up again.
    std::vector<BaseItem> RandomRewards(int count) const;
    // The index drawn from entries whose shares are filled in; 0 when there are none.
    static int RandomRewardIndex(std::span<const RandomItemRemove> entries);

    // The share of the weight that entries of this kind hold.
    float GetRate(ItemType itemType) const;
    // Every entry, in the authored order.
    std::vector<BaseItem> GetListItem() const { return {items.begin(), items.end()}; }
    std::vector<BaseItem> RawRewards() const { return GetListItem(); }

private:
    void ReloadCache() const;
    float TotalPoints() const;

    std::vector<RandomItemRemove> items;
    mutable std::vector<RandomItemRemove> itemsCache;  // heaviest first; prepared at the first draw
};

// What a story stage offers.
struct LevelReward {
    ListBaseItem levelRewardItems;   // all of these for a win
    ListRandomItem ItemRewardBonus;  // and one of these
    ListBaseItem ListRewardAds;      // one of these for watching an ad first
};
