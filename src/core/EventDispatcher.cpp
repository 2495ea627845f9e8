/*
 * Delivers events at once, on the poster's own call, to listeners kept in one list per event.
 * Registering creates a list on demand, and both ways of removing erase it once it is empty, so
 * PostEvent can take a missing key to mean that nobody listens. The free PostEvent goes through
 * the current bus.
 */
#include "core/EventDispatcher.h"

#include "core/Log.h"

void EventDispatcher::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate is left to its scene, so that only the first bus is carried over.
    if (!IsDuplicate()) object.KeepAcrossScenes();
}

void EventDispatcher::RegisterListener(EventID eventID, Listener callback) {
    if (!callback) {
        Log::Error("AddListener, event ", eventID, ", callback = null !!");
        return;
    }
    listenerDictionary[eventID].push_back(std::move(callback));
}

void EventDispatcher::RemoveListener(EventID eventID, const Listener& callback) {
    // Compared with an empty listener instead of tested with !, which is also true once the target
    // is destroyed. Such a listener can therefore still be removed here.
    if (callback == Listener{}) {
        Log::Error("RemoveListener, event ", eventID, ", callback = null !!");
        return;
    }
    const auto entry = listenerDictionary.find(eventID);
    if (entry == listenerDictionary.end()) {
        Log::Warning("RemoveListener, event : ", eventID, ", no listener found");
        return;
    }
    std::vector<Listener>& listeners = entry->second;
    // Takes out the first match only, so a listener registered twice must be removed twice.
    if (const auto found = std::ranges::find(listeners, callback); found != listeners.end()) listeners.erase(found);
    if (listeners.empty()) listenerDictionary.erase(entry);
}

void EventDispatcher::PostEvent(engine::Component* sender, EventID eventID, const std::any& param) {
    if (!listenerDictionary.contains(eventID)) {
        Log::Warning("PostEvent, event : ", eventID, ", no listener for this event");
        return;
    }
    const std::size_t count = listenerDictionary[eventID].size();
    for (std::size_t i = 0; i < count; ++i) {
        // A listener may change or drop the list, so it is looked up anew and the call is made on a copy.
        const auto entry = listenerDictionary.find(eventID);
        if (entry == listenerDictionary.end() || i >= entry->second.size()) return;
        const Listener listener = entry->second[i];
        try {
            listener(sender ? sender : this, param);
        } catch (const std::exception& exception) {
            Log::Warning("Error when PostEvent : ", eventID, ", message : ", exception.what());
            Log::Exception(exception);
        }
    }
}

void EventDispatcher::RemoveRedundancies() {
    for (auto& entry : listenerDictionary)
        std::erase_if(entry.second, [](const Listener& listener) { return !listener; });
    // The pass above may have emptied some lists, and an event without listeners must have no
    // entry.
    std::erase_if(listenerDictionary, [](const auto& entry) { return entry.second.empty(); });
}

void EventDispatcherExtension::PostEvent(engine::Component* sender, EventID eventID, const std::any& param) {
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->PostEvent(sender, eventID, param);
}
