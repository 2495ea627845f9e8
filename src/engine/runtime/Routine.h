#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

// What a routine waits for. Write `co_await` as a statement of its own on one of the four functions below: g++ 12
// miscompiles temporaries with destructors inside a co_await expression.
struct Wait {
    enum class Kind { GameTime, UnscaledTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    float seconds = 0;
};

// A wait in seconds always lasts until the next frame at least.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait UnscaledSeconds(float seconds) { return {Wait::Kind::UnscaledTime, seconds}; }
constexpr Wait NextFrame() { return {}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// A timed sequence. It does nothing until a component starts it. Routines take their parameters by value (a Ref for
// an object) and are never lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct RunningRoutine;

// A started routine. To wait for one: `while (handle.IsRunning()) co_await engine::NextFrame();`
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Safe on an empty or finished handle, and from inside the routine, which then ends at its next wait.
    void Stop();

private:
    friend class Scheduler;
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace engine
