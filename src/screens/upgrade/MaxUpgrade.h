#pragma once

#include <algorithm>
#include <vector>

// What Upgrade Max costs and brings.
struct MaxUpgrade {
    int price = 0;
    int exp = 0;  // never more than was needed: the rest of the last item is lost
};

// Takes items off the stacks, from the first on, until `need` is met or none is left. Emptied stacks stay in the list.
template <class Stack>
MaxUpgrade UseStock(std::vector<Stack>& stock, int need) {
    MaxUpgrade used;
    for (Stack& stack : stock) {
        const int remaining = need - used.exp;
        const int each = stack.GetExp();
        if (remaining <= 0 || each <= 0) continue;
        const int count = std::min(stack.quantity, (remaining + each - 1) / each);
        stack.quantity -= count;
        used.price += count * stack.GetCoinCost();
        used.exp += std::min(count * each, remaining);
    }
    return used;
}

// The price comes from the same walk, so the items that are used are the ones that were paid for.
template <class Stack>
int PriceOfMaxUpgrade(std::vector<Stack> stock, int need) {
    return UseStock(stock, need).price;
}
