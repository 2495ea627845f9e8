#pragma once

#include "engine/runtime/Log.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Slot.h"
#include "engine/runtime/Text.h"

// Base of plain managers and data holders: one for each App, made on first use and never reset.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Slot<T>(); }
};

// Base of the managers that a scene carries. Of two in one App, the one created second destroys its own object.
// A class that overrides OnCreate calls this one's first.
template <class T>
class SceneSingleton : public engine::Component {
public:
    // Null when no scene object carries one; it is never created. Asking for an absent one searches the scene.
    static T* Instance() {
        engine::Ref<T>& instance = Registered();
        if (!instance) instance = engine::GetScene().FindComponent<T>();
        return instance;
    }

protected:
    void OnCreate() override {
        if (IsDuplicate()) {
            object.SetActive(false);
            engine::Destroy(object);
        } else {
            Registered() = static_cast<T*>(this);
        }
    }
    bool IsDuplicate() const { return Registered() && Registered().Get() != this; }

private:
    struct Registration {
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& Registered() { return engine::Slot<Registration>().instance; }
};

namespace MyNamespace {

// A component singleton that makes its own object when no scene has one. Once destroyed it stays gone.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        State& state = engine::Slot<State>();
        if (state.shuttingDown) {
            engine::LogWarning("[Singleton] Instance '" + engine::TypeName(typeid(T)) +
                               "' already destroyed. Returning null.");
            return nullptr;
        }
        if (!state.instance) state.instance = engine::GetScene().FindComponent<T>();
        if (!state.instance) {
            engine::Object& host = engine::CreateObject(engine::TypeName(typeid(T)) + " (Singleton)");
            state.instance = host.Add<T>();
            host.KeepAcrossScenes();
        }
        return state.instance;
    }

protected:
    void OnDestroy() override { engine::Slot<State>().shuttingDown = true; }

private:
    struct State {
        engine::Ref<T> instance;
        bool shuttingDown = false;
    };
};

}  // namespace MyNamespace
