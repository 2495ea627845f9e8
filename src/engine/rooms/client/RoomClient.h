#pragma once

#include <functional>
#include <memory>

#include "engine/rooms/client/NetPacking.h"
#include "engine/rooms/link/ServerAddress.h"
#include "engine/rooms/wire/Messages.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"

namespace engine {

class Link;
class NetworkObjects;
class NetworkView;
class Object;
class ServerConnection;

enum class ClientState {
    Disconnected,
    Connecting,
    Connected,
    JoiningLobby,
    InLobby,
    JoiningRoom,
    CreatingRoom,
    InRoom,
    Disconnecting,
};

struct RoomEvent {
    std::uint8_t code = 0;
    NetValues content;  // from another player: take it with Unpack
    PlayerId sender = noPlayer;
};

// An App's way into the room service. A request gives false, and does nothing, in a state that does not allow it; its
// answer is one of the events, which are raised at the beginning of a later frame whatever the time scale.
class RoomClient {
public:
    // Read by Connect.
    std::string gameVersion;  // only clients of one version meet
    std::string nickname;
    bool offlineMode = false;  // use a server inside this App even if another is set

    bool automaticallySyncScene = false;  // follow the master from scene to scene
    float streamRate = 10;                // packets a second

    Event<> onConnected;  // and ready to look for a room
    Event<DisconnectCause> onDisconnected;
    Event<> onJoinedLobby;
    Event<> onJoinRandomFailed;
    Event<> onCreateRoomFailed;
    Event<> onCreatedRoom;  // just before onJoinedRoom
    Event<> onJoinedRoom;   // the room's objects and their buffered calls follow
    Event<const RoomPlayer&> onPlayerEntered;
    Event<const RoomPlayer&> onPlayerLeft;  // the master's role and the leaver's objects have already passed on
    Event<const RoomEvent&> onEvent;

    RoomClient();
    ~RoomClient();

    // Where Connect goes. Until one of these is called, to a server inside this App.
    void UseServer(const ServerAddress& address);
    void UseServer(std::function<std::unique_ptr<Link>()> dialServer) { dial = std::move(dialServer); }
    // As far as can be told without connecting: false only for a server whose name does not resolve. It may block.
    bool IsServerReachable() const { return !serverAddress || serverAddress->Resolve().has_value(); }
    // Whether the server is inside this App, where nobody else can come.
    bool IsPrivate() const { return offlineMode || !dial; }

    bool Connect();
    // What was sent before is still delivered. The networked objects stay in this App's scene.
    void Disconnect();

    ClientState State() const { return state; }
    bool IsConnectedAndReady() const;
    const std::string& Region() const { return region; }
    int RoundTripMilliseconds() const;
    double ServerTime() const;  // seconds

    bool JoinLobby();
    // An open, visible room with a free place, whose listed properties hold these values.
    bool JoinRandomRoom(RoomProperties filter = {});
    bool CreateRoom(RoomOptions options);

    bool IsInRoom() const { return state == ClientState::InRoom; }
    // Outside a room, an empty one.
    const RoomInfo& CurrentRoom() const { return room; }
    PlayerId LocalPlayer() const { return localPlayer; }
    bool IsMasterClient() const { return IsInRoom() && room.Master() == localPlayer; }
    bool IsFromMaster(const RoomEvent& event) const { return event.sender == room.Master(); }

    // Any member may ask. CurrentRoom changes once the server has passed it round; the last writer wins.
    bool SetRoomProperty(std::string key, NetValue value);
    bool SetRoomOpen(bool isOpen);
    bool SetRoomVisible(bool isVisible);

    // Reliable, and in order with the remote calls. It goes by way of the server, also to the sender.
    bool RaiseEvent(std::uint8_t code, NetValues content, EventReceivers receivers);

    // Makes a networked template (see AddNetworkedTemplate) here at once, and on all other clients, later joiners
    // included. Null outside a room.
    Object* Instantiate(std::string path, Vec3 position, Quat rotation = {}, NetValues data = {});
    // The same for an object that belongs to whoever is master. Null on any other client.
    Object* InstantiateRoomObject(std::string path, Vec3 position, Quat rotation = {}, NetValues data = {});
    // Everywhere, if this client controls them: its own, or as master a leaver's.
    void DestroyPlayerObjects(PlayerId creator);
    NetworkView* FindView(ViewId id) const;

private:
    void Receive();
    void Dispatch(const wire::ServerMessage& message);
    void SendFrame();
    bool Request(wire::ClientMessage message, ClientState waitingState);
    bool SendToRoom(wire::ClientMessage message);
    void EndConnection(DisconnectCause cause);
    void ShareScene();
    void FollowScene();

    // Each gives false for a message that cannot be right in this state.
    bool Handle(const wire::Welcome& welcome);
    bool Handle(const wire::RoomJoined& joined);
    bool Handle(const wire::PlayerEntered& entered);
    bool Handle(const wire::PlayerLeft& left);
    bool Answer(ClientState waitingState, ClientState next, const Event<>& event);
    bool Apply(const wire::Stamp& stamp, const wire::SetProperties& message);
    bool Apply(const wire::Stamp& stamp, const wire::SetOpen& message);
    bool Apply(const wire::Stamp& stamp, const wire::SetVisible& message);
    bool Apply(const wire::Stamp& stamp, const wire::SetScene& message);
    bool Apply(const wire::Stamp& stamp, const wire::RaiseEvent& message);
    template <class ObjectMessage>
    bool Apply(const wire::Stamp& stamp, const ObjectMessage& message);

    std::function<std::unique_ptr<Link>()> dial;
    std::optional<ServerAddress> serverAddress;
    std::unique_ptr<ServerConnection> connection;
    std::vector<std::unique_ptr<ServerConnection>> closing;  // ended, and still delivering
    ClientState state = ClientState::Disconnected;
    DisconnectCause disconnectCause = DisconnectCause::ByClient;  // while disconnecting
    std::string region;
    RoomInfo room;
    PlayerId localPlayer = noPlayer;
    std::unique_ptr<NetworkObjects> objects;  // of the latest room
    double nextStreamTime = 0;
};

// The current App's.
RoomClient& GetRoomClient();

}  // namespace engine
