/*
 * Moves a component through creation, enabling and disabling as its flags and its object's
 * activity change, and passes routines and delayed calls to the scene's scheduler. CreateIfDue has
 * to come before UpdateRunning, because a component that is not yet created cannot run.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/App.h"

namespace engine {

Component::Component() : object(GetScene().TakeComponentHost()), transform(object.transform) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    CreateIfDue();
    UpdateRunning();
}

void Component::CreateIfDue() {
    if (created || destroyed || !object.IsActiveInHierarchy()) return;
    // Set before the hook, so that a SetEnabled call inside OnCreate does not create it twice.
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = created && enabled && !destroyed && object.IsActiveInHierarchy();
    if (shouldRun == running) return;
    // Updated before the hook, so that a hook that calls SetEnabled compares against the new
    // state.
    running = shouldRun;
    if (running) {
        object.scene.List(*this);
        Guarded([this] { OnEnable(); });
    } else {
        object.scene.Unlist(*this);
        Guarded([this] { OnDisable(); });
    }
}

// Reached from a tick hook that was not overridden, and affects that one list only.
void Component::DropTick(Tick tick) {
    object.scene.Unlist(*this, tick);
    tickIndex[tick] = neverListed;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object.scene.scheduler.Start(*this, std::move(routine));
}

void Component::Schedule(MethodKey method, Action call, float delay, float period) {
    object.scene.scheduler.Schedule(*this, method, std::move(call), delay, period);
}

void Component::Cancel(MethodKey method) { object.scene.scheduler.Cancel(*this, method); }

void Component::CancelInvoke() { object.scene.scheduler.Cancel(*this, std::nullopt); }

bool Component::IsScheduled(MethodKey method) const { return object.scene.scheduler.IsScheduled(*this, method); }

}  // namespace engine
