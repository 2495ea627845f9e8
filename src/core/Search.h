#pragma once

#include <algorithm>

// Searches of the game's short lists.

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != std::ranges::end(list); }

// The first element whose field has that value, or null:    FindBy(rows, &Row::id, 3)
auto* FindBy(auto& list, auto field, const auto& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

// In a list of rising thresholds, the index of the last one that the value reaches; 0 when it reaches none.
int LastReached(const auto& list, auto threshold, int value) {
    const auto reached = std::ranges::upper_bound(list, value, {}, threshold) - std::ranges::begin(list);
    return std::max(static_cast<int>(reached) - 1, 0);
}
