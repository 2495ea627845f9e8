/*
 * Keeps a map from view ids to the room's objects and the messages about them in step. Local
 * changes are sent to the server and carried out here at once, so Apply refuses the echo of an own
 * creation or destruction. Messages from others are checked against the id's creator or controller
 * first. Build and Remove are the shared ends of both paths.
 */
#include "engine/rooms/client/NetworkObjects.h"

#include "engine/rooms/client/ServerConnection.h"
#include "engine/rooms/wire/Limits.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Object.h"

namespace engine {

NetworkView* NetworkObjects::Find(ViewId id) const {
    const auto found = views.find(id);
    // Null both for an unknown id and for one whose object is gone.
    return found == views.end() ? nullptr : found->second.Get();
}

Object* NetworkObjects::Instantiate(PlayerId creator, wire::Instantiate request) {
    if (!IsNetworkedTemplate(GetResources(), request.templatePath)) {
        LogError("[Rooms] Not a networked template: " + request.templatePath);
        return nullptr;
    }
    if (views.size() >= wire::maxRoomObjects) {
        LogError("[Rooms] The room has no place for another " + request.templatePath);
        return nullptr;
    }
    request.view = NextFreeId(creator);
    // Sent first: the new object's hooks may already make calls on its view.
    return connection.Send(request) ? Build(request) : nullptr;
}

void NetworkObjects::DestroyThoseOf(PlayerId creator) {
    for (auto next = views.begin(); next != views.end();) {
        // The iterator moves on before Remove erases this entry, which would invalidate it.
        const ViewId id = (next++)->first;
        // Only the controller may destroy an object; the other clients refuse the message from
        // anyone else.
        if (CreatorOf(id) != creator || room.ControllerOf(id) != localPlayer) continue;
        connection.Send(wire::Destroy{id});
        Remove(id);
    }
}

void NetworkObjects::Send(wire::Call call) { connection.Send(std::move(call)); }

void NetworkObjects::SendStream() {
    // Alone in the room, there is nobody to stream to.
    if (room.PlayerCount() < 2) return;
    wire::Stream stream{.sentAt = wire::ToMilliseconds(connection.ServerTime())};
    for (const auto& [id, view] : views) {
        if (!view) continue;
        std::vector<NetValues> sections = view->WriteStream();
        if (!sections.empty()) stream.views.push_back({id, std::move(sections)});
    }
    if (!stream.views.empty()) connection.Send(std::move(stream), Delivery::Unreliable);
}

bool NetworkObjects::Apply(const wire::Stamp& stamp, const wire::Instantiate& message) {
    const PlayerId creator = CreatorOf(message.view);
    // A player may create objects under its own ids or under those of the room, not under another
    // player's.
    if (stamp.sender == localPlayer || (creator != stamp.sender && creator != noPlayer)) return false;
    // The id is entered before the template is checked, so it stays taken even if nothing can be
    // built here. A duplicate id is refused.
    if (views.size() >= wire::maxRoomObjects || !views.emplace(message.view, nullptr).second) return false;
    return IsNetworkedTemplate(GetResources(), message.templatePath) && Build(message);
}

bool NetworkObjects::Apply(const wire::Stamp& stamp, const wire::Destroy& message) {
    if (stamp.sender == localPlayer || stamp.sender != room.ControllerOf(message.view)) return false;
    Remove(message.view);
    return true;
}

bool NetworkObjects::Apply(const wire::Stamp& stamp, const wire::Call& message) {
    // A call for an object that is already gone is dropped, but does not count as a wrong message.
    if (NetworkView* view = Find(message.view)) {
        view->Deliver(message.name, message.arguments, stamp.sender, stamp.isController);
    }
    return true;
}

bool NetworkObjects::Apply(const wire::Stamp& stamp, const wire::Stream& message) {
    const StreamInfo info{stamp.sender, wire::ToSeconds(message.sentAt)};
    for (const wire::ViewState& state : message.views) {
        if (NetworkView* view = Find(state.view)) view->ReadStream(state.sections, info);
    }
    return true;
}

void NetworkObjects::UpdateControllers() {
    for (const auto& [id, view] : views) {
        if (view) UpdateController(*view);
    }
}

void NetworkObjects::Leave() {
    for (const auto& [id, view] : views) {
        if (view) view->room = nullptr;
    }
}

// Ids are taken in turn, so that a late call for a destroyed object does not reach a new one.
ViewId NetworkObjects::NextFreeId(PlayerId creator) {
    int& serial = lastSerials[creator];
    do {
        // Runs from 1 to viewsPerCreator - 1 and then starts over, never giving 0. If the constant
        // were 1000, 999 would be followed by 1. Serials still in use are passed over.
        serial = serial % (viewsPerCreator - 1) + 1;
    } while (views.contains(creator * viewsPerCreator + serial));
    return creator * viewsPerCreator + serial;
}

Object* NetworkObjects::Build(const wire::Instantiate& request) {
    // Built inactive, so that the view has its id, room, controller and observed sources before
    // the object becomes active. Callers must have checked the template, as the result is used
    // without a test.
    Object& object = *BuildInactive(request.templatePath);
    object.transform.SetPosition(request.position);
    object.transform.SetRotation(glm::normalize(request.rotation));

    NetworkView& view = object.Require<NetworkView>();
    views[request.view] = view;
    view.room = this;
    view.id = request.view;
    UpdateController(view);
    for (IObserved* source : object.GetAll<IObserved>()) {
        view.observed.emplace_back(dynamic_cast<Component*>(source), source);
    }

    object.SetActive(true);
    // Listeners come last, when the object is active and can be found by its id.
    for (IInstantiated* listener : object.GetAll<IInstantiated>()) {
        Guarded([&] { listener->OnInstantiated(request.data); });
    }
    return &object;
}

void NetworkObjects::Remove(ViewId id) {
    if (NetworkView* view = Find(id)) {
        // Detached before the destruction, as in Leave. The id is released even when the object no
        // longer exists.
        view->room = nullptr;
        Destroy(view->object);
    }
    views.erase(id);
}

void NetworkObjects::UpdateController(NetworkView& view) const {
    // The view holds a copy of the room's answer, so UpdateControllers has to run after
    // controllers change.
    view.controller = room.ControllerOf(view.id);
    view.isMine = view.controller == localPlayer;
}

}  // namespace engine
