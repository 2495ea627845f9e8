/*
 * Runs two kinds of timed work for components: routines, which are coroutines that wait between
 * steps, and calls with a due time. Start runs a routine up to its first wait, and ResumeRoutines
 * continues those whose wait is over. Stopping and cancelling only mark an entry, and a later
 * sweep removes it, so both can be done from inside running work.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Object.h"

namespace engine {
namespace {

// Frame times are floats: fifty frames of 0.02 s must still count as a second.
constexpr double timeSlack = 1e-5;

double Now(Wait::Kind kind) { return kind == Wait::Kind::UnscaledTime ? GetClock().UnscaledTime() : GetClock().Time(); }

}  // namespace

struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    unsigned generation = 0;  // the owner's at the start; stopping all its routines begins a new one
    bool ended = false;
    Wait::Kind waitKind = Wait::Kind::GameTime;
    std::int64_t waitFrame = 0;
    double due = 0;

    // Also false once the owner is destroyed or its generation has moved on, with no need to touch
    // this entry.
    bool IsRunning() const { return !ended && owner && owner->routineGeneration == generation; }

    bool IsDue(bool endOfFrame) const {
        if (waitKind == Wait::Kind::EndOfFrame) return endOfFrame;
        // The frame test makes even a wait of 0 seconds last until a later frame.
        return !endOfFrame && GetClock().Frame() > waitFrame && Now(waitKind) + timeSlack >= due;
    }
};

void Routine::promise_type::unhandled_exception() {
    // Rethrows the exception in flight inside Guarded. When this returns, the coroutine is at its
    // final suspend, so Resume sees it as done.
    Guarded([] { throw; });
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    if (!owner.object.IsActiveInHierarchy()) {
        LogWarning("A routine was not started because its object is inactive: " + owner.object.name);
        return handle;
    }
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, owner.routineGeneration});
    // Stored before it first runs. The routine may start others and make the vector grow, but the
    // shared pointer keeps this entry in place.
    routines.push_back(running);
    handle.routine = running;
    Resume(*running);
    return handle;
}

void Scheduler::Resume(RunningRoutine& running) {
    const Routine::Handle handle = running.routine.handle;
    handle.resume();
    if (handle.done()) {
        running.ended = true;
        return;
    }
    const Wait wait = handle.promise().wait;
    running.waitKind = wait.kind;
    running.waitFrame = GetClock().Frame();
    // Counted from the moment of this resume: Seconds(0.5) reached at 3.0 is due at 3.5.
    running.due = Now(wait.kind) + wait.seconds;
}

void Scheduler::ResumeRoutines(bool endOfFrame) {
    // Routines started during the pass have already run to their first wait, so they are left for
    // a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (running.IsDue(endOfFrame) && running.IsRunning()) Resume(running);
    }
    // Only here is no routine on the stack, so only here are their frames freed.
    if (endOfFrame) std::erase_if(routines, [](const auto& running) { return !running->IsRunning(); });
}

void Scheduler::Schedule(Component& owner, MethodKey method, Action call, float delay, float period) {
    calls.push_back({owner, method, std::move(call), GetClock().Time() + delay, period});
}

void Scheduler::Cancel(const Component& owner, std::optional<MethodKey> method) {
    for (DelayedCall& call : calls) {
        // Clearing the owner instead of erasing keeps the indices valid that RunDelayedCalls holds
        // while a call cancels another.
        if (call.owner == &owner && (!method || call.method == *method)) call.owner = nullptr;
    }
}

bool Scheduler::IsScheduled(const Component& owner, MethodKey method) const {
    return std::ranges::any_of(calls,
                               [&](const DelayedCall& call) { return call.owner == &owner && call.method == method; });
}

void Scheduler::RunDelayedCalls() {
    const double now = GetClock().Time() + timeSlack;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].due <= now) due.push_back(i);
    }
    // In order of their times, so that one long frame does what several short ones would.
    std::ranges::stable_sort(due, {}, [this](std::size_t i) { return calls[i].due; });
    for (const std::size_t i : due) {
        // Catches up on missed periods: due at 1.0 with period 0.5, a call runs three times at 2.1
        // and is next due at 2.5. The owner is tested each time, since the call may cancel itself.
        while (calls[i].owner && calls[i].due <= now) {
            calls[i].due += calls[i].period;
            // A single call is retired before it runs, so from inside it this entry no longer
            // counts as scheduled.
            if (calls[i].period <= 0) calls[i].owner = nullptr;
            Guarded(Action(calls[i].call));  // a copy: the call may schedule another and move the list
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Clear() {
    // Destroys the suspended coroutines with their locals. Handles still held hold only weak
    // pointers and then read as not running.
    routines.clear();
    calls.clear();
}

}  // namespace engine
