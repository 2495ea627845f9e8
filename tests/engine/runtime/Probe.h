/*
 * Records which callbacks a component gets and in what order. Hooks, plain calls and the routine
 * all pass through one method, which appends to a string owned by the test and then, at the chosen
 * event, runs the test's action.
 */
#pragma once

#include <string>

#include "engine/runtime/Object.h"

// Writes the hooks it gets into a shared trace, and runs an action inside the chosen one.
class Probe final : public engine::Component {
public:
    std::string actIn;
    engine::Action action;

    explicit Probe(std::string& trace) : trace(trace) {}

    void Note(const std::string& what) {
        trace += (trace.empty() ? "" : " ") + object.name + what;
        // The note is written first, so the trace shows the event even if the action throws. An
        // empty actIn matches no event, so action may stay unset.
        if (what == actIn) action();
    }
    void Call() { Note("Call"); }
    void OtherCall() { Note("OtherCall"); }

    engine::Routine Sequence(engine::Wait wait) {
        Note("Begin");
        co_await wait;
        Note("Middle");
        co_await wait;
        Note("End");
    }

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Physics"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    // Held by reference, so the string must outlive the probe.
    std::string& trace;
};
