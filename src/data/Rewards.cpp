/*
 * Draws random items from a weighted pool. The entries stay in the order added, while a sorted
 * cache gives each one its starting point on a scale from 0 to 1. Adding an item empties the cache
 * and the next draw rebuilds it; GetRate does without it.
 */
#include "data/Rewards.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/runtime/Random.h"

void ListRandomItem::AddItem(const BaseItem& item, int point) {
    items.push_back({item, point});
    itemsCache.clear();
}

void ListRandomItem::AddItem(const ListRandomItem& other) {
    const std::vector<RandomItemRemove> entries = other.items;  // the other pool may be this one
    for (const RandomItemRemove& entry : entries) AddItem(entry, entry.point);
}

float ListRandomItem::TotalPoints() const {
    float total = 0;
    for (const RandomItemRemove& entry : items) total += static_cast<float>(entry.point);
    return total;
}

void ListRandomItem::ReloadCache() const {
    if (!itemsCache.empty()) return;
    itemsCache = items;
    // Entries with equal points keep the order in which they were added.
    std::ranges::stable_sort(itemsCache, std::greater{}, &RandomItemRemove::point);

    const float total = TotalPoints();
    if (total <= 0) {
        Log::Error("sum rate point error");
        return;
    }
    float pointsBefore = 0;
    for (RandomItemRemove& entry : itemsCache) {
        // Points of 50, 30 and 20 give the starts 0, 0.5 and 0.8.
        entry.ratePercent = pointsBefore / total;
        pointsBefore += static_cast<float>(entry.point);
    }
}

int ListRandomItem::RandomRewardIndex(std::span<const RandomItemRemove> entries) {
    const float draw = engine::Rng().Value();
    // From the back, the first start not above the draw wins: with 0, 0.5 and 0.8, a draw of 0.6
    // gives index 1. Index 0 needs no test, as it is what remains.
    for (int i = static_cast<int>(entries.size()) - 1; i > 0; --i) {
        if (entries[i].ratePercent <= draw) return i;
    }
    return 0;
}

std::optional<BaseItem> ListRandomItem::RandomReward() const {
    ReloadCache();
    if (itemsCache.empty()) return {};
    return itemsCache[RandomRewardIndex(itemsCache)].ConvertBaseItem();
}

std::vector<BaseItem> ListRandomItem::RandomRewards(int count) const {
    std::vector<BaseItem> rewards;
    // Drawn items stay in the pool, so repeats can occur, yet the count is capped at the pool's
    // size. That cap also keeps an empty pool from being dereferenced.
    for (int i = 0; i < count && i < std::ssize(items); ++i) rewards.push_back(*RandomReward());
    return rewards;
}

float ListRandomItem::GetRate(ItemType itemType) const {
    float points = 0;
    for (const RandomItemRemove& entry : items) {
        if (entry.type == itemType) points += static_cast<float>(entry.point);
    }
    const float total = TotalPoints();
    return total > 0 ? points / total : 0;
}
