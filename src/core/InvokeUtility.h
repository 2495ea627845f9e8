#pragma once

#include "core/Log.h"
#include "engine/runtime/Component.h"

// Delayed calls, in game time, of a component's own member function:
//     InvokeUtility::Invoke(this, &ISkillActive::IECooldown, cooldown);
// Unlike the engine's, a call without a delay happens at once.
namespace InvokeUtility {
namespace detail {

template <class T, class M>
void CallAtOnce(T* component, M method, float time) {
    if (time < 0) Log::Error("[Invoke] time < 0: ", time);
    (component->*method)();
}

}  // namespace detail

template <class T, engine::Method M>
void Invoke(T* component, M method, float time) {
    if (time > 0) {
        component->engine::Component::Invoke(method, time);
    } else {
        detail::CallAtOnce(component, method, time);
    }
}

// Without a repeat rate it is one call, at once.
template <class T, engine::Method M>
void InvokeRepeating(T* component, M method, float time, float repeatRate) {
    if (repeatRate > 0) {
        component->engine::Component::InvokeRepeating(method, time, repeatRate);
    } else {
        detail::CallAtOnce(component, method, repeatRate);
    }
}

void CancelInvoke(engine::Component* component, engine::Method auto method) { component->CancelInvoke(method); }
inline void CancelInvoke(engine::Component* component) { component->CancelInvoke(); }

}  // namespace InvokeUtility

namespace WaitUtils {

// For routines: `co_await WaitUtils::Wait(2);`. Without a delay it lasts until the next frame.
constexpr engine::Wait Wait(float delay) { return delay > 0 ? engine::Seconds(delay) : engine::NextFrame(); }

}  // namespace WaitUtils
