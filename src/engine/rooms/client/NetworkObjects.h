#pragma once

#include <map>

#include "engine/rooms/client/NetworkView.h"
#include "engine/rooms/wire/Messages.h"

namespace engine {

class ServerConnection;

// The networked objects of one room on this client: it makes and destroys them, and routes their calls and streams.
// After Leave they stay in the scene and can still be found, but nothing reaches them any more.
class NetworkObjects {
public:
    NetworkObjects(ServerConnection& connection, const RoomInfo& room, PlayerId localPlayer)
        : connection(connection), room(room), localPlayer(localPlayer) {}

    NetworkView* Find(ViewId id) const;

    // The creator is this player, or noPlayer for an object of the room.
    Object* Instantiate(PlayerId creator, wire::Instantiate request);
    void DestroyThoseOf(PlayerId creator);
    void Send(wire::Call call);
    void SendStream();

    // False for a message that cannot be right.
    bool Apply(const wire::Stamp& stamp, const wire::Instantiate& message);
    bool Apply(const wire::Stamp& stamp, const wire::Destroy& message);
    bool Apply(const wire::Stamp& stamp, const wire::Call& message);
    bool Apply(const wire::Stamp& stamp, const wire::Stream& message);

    void UpdateControllers();
    void Leave();

private:
    ViewId NextFreeId(PlayerId creator);
    Object* Build(const wire::Instantiate& request);
    void Remove(ViewId id);
    void UpdateController(NetworkView& view) const;

    ServerConnection& connection;
    const RoomInfo& room;
    PlayerId localPlayer;
    // Every id that the room uses, also those whose object is gone from this scene or was never made here.
    std::map<ViewId, Ref<NetworkView>> views;
    std::map<PlayerId, int> lastSerials;  // by creator
};

}  // namespace engine
