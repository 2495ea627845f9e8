#include "engine/runtime/Slot.h"

#include <algorithm>
#include <atomic>

#include "engine/runtime/App.h"

namespace engine {

// Types are numbered once for the process; the numbers only find a slot and never decide an order.
std::size_t Slots::NextTypeIndex() {
    static std::atomic<std::size_t> count;
    return count++;
}

void* Slots::Store(std::size_t index, std::shared_ptr<void> value) {
    if (index >= byType.size()) byType.resize(index + 1);
    return byType[index] = owned.emplace_back(std::move(value)).get();
}

void Slots::Clear() {
    while (!owned.empty()) {
        const std::shared_ptr<void> last = std::move(owned.back());
        owned.pop_back();
        std::ranges::replace(byType, last.get(), nullptr);
    }
}

Slots& GetSlots() { return App::Current().slots; }

}  // namespace engine
