#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Ref.h"

namespace engine {

// A plain callback, possibly empty.
using Action = std::function<void()>;

template <class M>
concept Method = std::is_member_function_pointer_v<M>;

// Names a member function whatever its class. An override has the key of the function that it overrides.
class MethodKey {
public:
    MethodKey() = default;
    template <Method M>
    explicit MethodKey(M method) {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }
    bool operator==(const MethodKey&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
};

// One listener: a target with a member function, or an owner with a closure. Either may take all the arguments or
// none. A Tracked target is skipped once it is destroyed; any other must remove itself in time.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class T, class F>
    Callback(T* target, F function) : identity(IdentityOf(target)) {
        if constexpr (std::is_base_of_v<Tracked, T>) owner = target;
        if constexpr (Method<F>) {
            method = MethodKey(function);
            call = Adapt(std::bind_front(function, target));
        } else {
            call = Adapt(std::move(function));
        }
    }

    // False when empty or when the target is destroyed.
    explicit operator bool() const { return call && !owner.IsExpired(); }
    void operator()(Args... args) const {
        if (*this) call(args...);
    }
    template <class T>
    bool BelongsTo(const T* target) const {
        return identity == IdentityOf(target) && !owner.IsExpired();
    }
    // The same member function of the same target. The closures of one owner all count as the same.
    bool operator==(const Callback& other) const {
        return identity == other.identity && owner == other.owner && method == other.method;
    }

private:
    template <class T>
    static const void* IdentityOf(const T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<const Tracked*>(target);
        } else {
            return target;
        }
    }
    template <class F>
    static std::function<void(Args...)> Adapt(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    const void* identity = nullptr;
    Ref<const Tracked> owner;
    MethodKey method;
    std::function<void(Args...)> call;
};

// A multicast list. Raising it calls those listening at that moment, in order, and skips destroyed targets.
//     unit.OnDead.Add(this, &Talent::HandleDead);    unit.OnDead.Remove(this, &Talent::HandleDead);
//     button.onClick.Add(this, [this] { ... });      button.onClick.RemoveAll(this);
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    template <class T, class F>
    void Add(T* target, F function) {
        Add(Listener(target, std::move(function)));
    }
    void Add(Listener listener) { Editable().push_back(std::move(listener)); }

    // Removes one entry of the pair, the latest, if there is any.
    template <class T, Method M>
    void Remove(T* target, M method) {
        List& list = Editable();
        const auto found = std::find(list.rbegin(), list.rend(), Listener(target, method));
        if (found != list.rend()) list.erase(std::next(found).base());
    }
    template <class T>
    void RemoveAll(const T* target) {
        std::erase_if(Editable(), [target](const Listener& listener) { return listener.BelongsTo(target); });
    }
    void Clear() { listeners.reset(); }

    std::size_t Count() const {
        return listeners ? std::ranges::count_if(*listeners, [](const Listener& each) { return bool(each); }) : 0;
    }
    void Raise(Args... args) const {
        if (!listeners) return;
        const std::shared_ptr<const List> current = listeners;
        for (const Listener& listener : *current) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    // A raise in progress shares the list, so a change made meanwhile goes to a copy.
    List& Editable() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List{});
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace engine
