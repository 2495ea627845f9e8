#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Component;

// Runs an App's routines and delayed calls. Components are its only users.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeRoutines(bool endOfFrame);

    void Schedule(Component& owner, MethodKey method, Action call, float delay, float period);
    // Without a method, all of the owner's.
    void Cancel(const Component& owner, std::optional<MethodKey> method);
    bool IsScheduled(const Component& owner, MethodKey method) const;
    void RunDelayedCalls();

    void Clear();

private:
    struct DelayedCall {
        Ref<Component> owner;  // emptied when the call is cancelled or made
        MethodKey method;
        Action call;
        double due = 0;
        float period = 0;
    };

    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace engine
