#pragma once

#include <array>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"

namespace engine {

class Collider;
class Object;

// A piece of behaviour on an object; made only by Object::Add. What a hook throws is logged and the frame goes on.
class Component : public Tracked {
public:
    Object& object;
    Transform& transform;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }

    // Runs the routine up to its first wait. Deactivating or destroying the object stops it; disabling does not.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration; }

    // Delayed calls, in game time, of one of this component's own member functions. They go on while it is inactive.
    template <class T, class Result>
    void Invoke(Result (T::*method)(), float delay) {
        InvokeRepeating(method, delay, 0);
    }
    template <class T, class Result>
    void InvokeRepeating(Result (T::*method)(), float delay, float period) {
        T* self = &dynamic_cast<T&>(*this);
        Schedule(
            MethodKey(method), [self, method] { (self->*method)(); }, delay, period);
    }
    void CancelInvoke(Method auto method) { Cancel(MethodKey(method)); }
    void CancelInvoke();
    bool IsInvoking(Method auto method) const { return IsScheduled(MethodKey(method)); }

protected:
    Component();

    // Inside the call that first activates the object, enabled or not. Every component activated by that call is
    // created before the first of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, at the beginning of the first frame that finds it enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if it was created.
    virtual void OnDestroy() {}
    // Contacts reach every component of an active object, disabled ones too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;
    friend struct RunningRoutine;
    enum Tick { physicsTick, frameTick, lateFrameTick, tickCount };
    static constexpr int unlisted = -1;
    static constexpr int neverListed = -2;

    // Override these freely. The defaults take the component off the list, which is why they cannot be called.
    virtual void OnPhysicsStep() { DropTick(physicsTick); }
    virtual void OnFrame() { DropTick(frameTick); }
    virtual void OnLateFrame() { DropTick(lateFrameTick); }

    void CreateIfDue();
    void UpdateRunning();
    void DropTick(Tick tick);
    void Schedule(MethodKey method, Action call, float delay, float period);
    void Cancel(MethodKey method);
    bool IsScheduled(MethodKey method) const;

    std::array<int, tickCount> tickIndex{unlisted, unlisted, unlisted};  // its place in each of the scene's lists
    unsigned routineGeneration = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool destroyed = false;
};

}  // namespace engine
