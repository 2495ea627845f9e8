#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// What outlives a tracked thing, so that those who point at it can tell that it is gone.
struct Lifeline {
    std::uint64_t id = 0;
    bool alive = true;
};

// Base of whatever a Ref can point at: objects, transforms, components, and any plain class that wants to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    // Counts up within an App in order of creation, so it is the same in every run of one seed.
    std::uint64_t Id() const { return lifeline->id; }

protected:
    void Expire() { lifeline->alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<Lifeline> lifeline;
};

[[noreturn]] void ThrowNullRef();

// A pointer to keep across frames. It reads as null once its target is destroyed, and throws rather than dangle.
// T need only be complete where a Ref is made from it. Refs compare and sort by their target's id, alive or not.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), lifeline(target ? static_cast<const Tracked*>(target)->lifeline : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.lifeline) {}

    T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowNullRef();
        return *target;
    }

    // True when it had a target and that is gone; false for a Ref that was never set.
    bool IsExpired() const { return lifeline && !lifeline->alive; }
    std::uint64_t Id() const { return lifeline ? lifeline->id : 0; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifeline == other.lifeline;
    }
    template <class U>
    bool operator<(const Ref<U>& other) const {
        return Id() < other.Id();
    }

private:
    template <class>
    friend class Ref;
    T* target = nullptr;
    std::shared_ptr<Lifeline> lifeline;
};

}  // namespace engine
