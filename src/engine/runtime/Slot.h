#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// An App's stand-in for global variables: at most one value of each type. They are destroyed after the scene, the
// latest made first.
class Slots {
public:
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots() { Clear(); }

    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < byType.size() ? static_cast<T*>(byType[index]) : nullptr;
    }
    // A value that is replaced lives on until the App ends, so nothing that points at it dangles.
    template <class T>
    T& Set(std::shared_ptr<T> value) {
        return *static_cast<T*>(Store(IndexOf<T>(), std::move(value)));
    }
    void Clear();

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextTypeIndex();
        return index;
    }
    static std::size_t NextTypeIndex();
    void* Store(std::size_t index, std::shared_ptr<void> value);

    std::vector<void*> byType;
    std::vector<std::shared_ptr<void>> owned;
};

// The current App's.
Slots& GetSlots();

// The current App's one T, made on first use. A "static field" is a member of a small struct kept here.
template <class T>
T& Slot() {
    Slots& slots = GetSlots();
    T* value = slots.Find<T>();
    return value ? *value : slots.Set(std::make_shared<T>());
}

// Null until something has made or set it.
template <class T>
T* FindSlot() {
    return GetSlots().Find<T>();
}

// Installs a value, such as the implementation of an interface: SetSlot<AdProvider>(std::make_shared<LocalAds>()).
template <class T>
T& SetSlot(std::shared_ptr<T> value) {
    return GetSlots().Set(std::move(value));
}

}  // namespace engine
