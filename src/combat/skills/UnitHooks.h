#pragma once

#include "engine/runtime/Event.h"

// What a passive, a talent or a piece of equipment listens to on its unit, so that it can let go of all at once.
class UnitHooks {
public:
    // The event is a member of `source`. Adding a handler twice leaves it there once.
    template <class Event, class Listener, engine::Method Handler>
    void Add(engine::Tracked& source, Event& event, Listener* listener, Handler handler) {
        event.Remove(listener, handler);
        event.Add(listener, handler);
        removals.Add(&source, [&event, listener, handler] { event.Remove(listener, handler); });
    }

    // Safe after a source has been destroyed, and from inside a handler.
    void Clear() {
        removals.Raise();
        removals.Clear();
    }

private:
    engine::Event<> removals;
};
