/*
 * Takes a client from connecting through lobby and room to disconnecting, as a state machine
 * worked by the frame's receive and send phases. A request moves the state to a waiting one; the
 * answer, dispatched from the connection's queue, moves it on and raises an event. The current
 * connection is set in the states from Connecting to InRoom and null in Disconnected and
 * Disconnecting. An ended one moves to closing, where it is served until it is closed.
 */
#include "engine/rooms/client/RoomClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/rooms/client/NetworkObjects.h"
#include "engine/rooms/client/ServerConnection.h"
#include "engine/rooms/link/UdpLink.h"
#include "engine/rooms/wire/Limits.h"
#include "engine/rooms/wire/Overloaded.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Phase.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Slot.h"

namespace engine {

RoomClient& GetRoomClient() { return Slot<RoomClient>(); }

RoomClient::RoomClient() {
    OnPhase(Phase::NetworkReceive, [this] { Receive(); });
    OnPhase(Phase::NetworkSend, [this] { SendFrame(); });
    GetScene().onLoaded.Add(this, &RoomClient::ShareScene);
}

RoomClient::~RoomClient() = default;

void RoomClient::UseServer(const ServerAddress& address) {
    serverAddress = address;
    UseServer([address] { return UdpLink::Dial(address); });
}

bool RoomClient::Connect() {
    if (state != ClientState::Disconnected) return false;
    try {
        wire::Hello hello{wire::protocolVersion, gameVersion, nickname.substr(0, wire::maxNameBytes)};
        connection = std::make_unique<ServerConnection>(IsPrivate() ? nullptr : dial(), std::move(hello));
        state = ClientState::Connecting;
        return true;
    } catch (const std::runtime_error& error) {
        LogWarning(fmt::format("[Rooms] Cannot connect: {}", error.what()));
        // Not Disconnected yet: the next Receive raises onDisconnected with this cause, so a
        // failed dial is reported by the same event as a lost connection.
        state = ClientState::Disconnecting;
        disconnectCause = DisconnectCause::ServerUnreachable;
        return false;
    }
}

void RoomClient::Disconnect() {
    if (connection) EndConnection(DisconnectCause::ByClient);
}

bool RoomClient::IsConnectedAndReady() const { return connection && state != ClientState::Connecting; }

int RoomClient::RoundTripMilliseconds() const {
    return connection ? static_cast<int>(wire::ToMilliseconds(connection->RoundTrip())) : 0;
}

double RoomClient::ServerTime() const { return connection ? connection->ServerTime() : 0; }

bool RoomClient::JoinLobby() { return Request(wire::JoinLobby{}, ClientState::JoiningLobby); }

bool RoomClient::JoinRandomRoom(RoomProperties filter) {
    return Request(wire::JoinRandomRoom{std::move(filter)}, ClientState::JoiningRoom);
}

bool RoomClient::CreateRoom(RoomOptions options) {
    return Request(wire::CreateRoom{std::move(options)}, ClientState::CreatingRoom);
}

bool RoomClient::SetRoomProperty(std::string key, NetValue value) {
    return SendToRoom(wire::SetProperties{{{std::move(key), std::move(value)}}});
}

bool RoomClient::SetRoomOpen(bool isOpen) { return SendToRoom(wire::SetOpen{isOpen}); }

bool RoomClient::SetRoomVisible(bool isVisible) { return SendToRoom(wire::SetVisible{isVisible}); }

bool RoomClient::RaiseEvent(std::uint8_t code, NetValues content, EventReceivers receivers) {
    return SendToRoom(wire::RaiseEvent{code, receivers, std::move(content)});
}

Object* RoomClient::Instantiate(std::string path, Vec3 position, Quat rotation, NetValues data) {
    if (!IsInRoom()) return nullptr;
    return objects->Instantiate(localPlayer, {0, std::move(path), position, rotation, std::move(data)});
}

Object* RoomClient::InstantiateRoomObject(std::string path, Vec3 position, Quat rotation, NetValues data) {
    if (!IsMasterClient()) return nullptr;
    return objects->Instantiate(noPlayer, {0, std::move(path), position, rotation, std::move(data)});
}

void RoomClient::DestroyPlayerObjects(PlayerId creator) {
    if (IsInRoom()) objects->DestroyThoseOf(creator);
}

NetworkView* RoomClient::FindView(ViewId id) const { return objects ? objects->Find(id) : nullptr; }

bool RoomClient::Request(wire::ClientMessage message, ClientState waitingState) {
    if (state != ClientState::Connected && state != ClientState::InLobby) return false;
    if (!connection->Send(std::move(message))) return false;
    // Only after the message was taken, so a refused one leaves the client free to ask again.
    state = waitingState;
    return true;
}

bool RoomClient::SendToRoom(wire::ClientMessage message) { return IsInRoom() && connection->Send(std::move(message)); }

void RoomClient::Receive() {
    const double frameSeconds = UnscaledDeltaTime();
    for (const auto& ended : closing) ended->Receive(frameSeconds);
    std::erase_if(closing, std::mem_fn(&ServerConnection::IsClosed));

    if (connection) connection->Receive(frameSeconds);
    // What follows a change of scene is meant for the new one, and waits for it.
    while (connection && !GetScene().IsLoadPending()) {
        // Queued messages come before the end cause, so what arrived before the connection ended
        // is still dispatched. A handler may disconnect, which leaves connection null and stops
        // the loop.
        if (const auto message = connection->NextMessage()) {
            Guarded([&] { Dispatch(*message); });
        } else if (const auto cause = connection->EndCause()) {
            LogWarning(fmt::format("[Rooms] Disconnected: {}", Describe(*cause)));
            EndConnection(*cause);
        } else {
            break;
        }
    }
    if (state == ClientState::Disconnecting) {
        // Set before the event, so that a handler can call Connect at once.
        state = ClientState::Disconnected;
        onDisconnected.Raise(disconnectCause);
    }
}

void RoomClient::SendFrame() {
    const double now = GetClock().UnscaledTime();
    if (IsInRoom() && now >= nextStreamTime) {
        // Keeping to the beat makes the rate exact; after a stall the beat starts anew.
        const double interval = 1 / streamRate;
        // At 10 packets a second with a beat due at 2.00, a frame at 2.03 sets the next to 2.10,
        // not 2.13. A frame at 2.50 is more than an interval late and sets it to 2.60, so no burst
        // makes up for the lost beats.
        nextStreamTime = (now - nextStreamTime < interval ? nextStreamTime : now) + interval;
        Guarded([this] { objects->SendStream(); });
    }
    // After the stream, so that this frame's packet need not wait for the next flush.
    if (connection) connection->Flush();
    for (const auto& ended : closing) ended->Flush();
}

// Needs a connection. Leave comes first, because IsInRoom reads the state that is changed below.
// No event is raised here: Receive does it when it finds the state Disconnecting.
void RoomClient::EndConnection(DisconnectCause cause) {
    if (IsInRoom()) objects->Leave();
    room = {};
    localPlayer = noPlayer;
    state = ClientState::Disconnecting;
    disconnectCause = cause;
    connection->End(cause);
    closing.push_back(std::move(connection));
}

void RoomClient::Dispatch(const wire::ServerMessage& message) {
    using enum ClientState;
    // A handler gives false for a message that does not suit the state; it is logged and dropped,
    // and the connection goes on. Overload resolution prefers the stream's own handler to the
    // general one for relayed messages, and leaves the last for types that no other takes. A
    // failed search or creation leads to Connected, even if it was asked for in the lobby.
    const wire::Overloaded handlers{
        [this](const wire::Welcome& welcome) { return Handle(welcome); },
        [this](const wire::LobbyJoined&) { return Answer(JoiningLobby, InLobby, onJoinedLobby); },
        [this](const wire::JoinRandomFailed&) { return Answer(JoiningRoom, Connected, onJoinRandomFailed); },
        [this](const wire::CreateRoomFailed&) { return Answer(CreatingRoom, Connected, onCreateRoomFailed); },
        [this](const wire::RoomJoined& joined) { return Handle(joined); },
        [this](const wire::PlayerEntered& entered) { return IsInRoom() && Handle(entered); },
        [this](const wire::PlayerLeft& left) { return IsInRoom() && Handle(left); },
        // A stream packet can overtake the news that we are in the room.
        [this](const wire::Relayed<wire::Stream>& sent) { return !IsInRoom() || Apply(sent.stamp, sent.message); },
        [this]<class Message>(const wire::Relayed<Message>& sent) {
            return IsInRoom() && Apply(sent.stamp, sent.message);
        },
        [](const auto&) { return false; },
    };
    if (!std::visit(handlers, message)) {
        LogWarning(fmt::format("[Rooms] Dropped a message of type {} that cannot be right", message.index()));
    }
}

bool RoomClient::Answer(ClientState waitingState, ClientState next, const Event<>& event) {
    if (state != waitingState) return false;
    // Before the event, so that a handler can make the next request at once: JoinLobby called from
    // onConnected passes the state check in Request.
    state = next;
    event.Raise();
    return true;
}

bool RoomClient::Handle(const wire::Welcome& welcome) {
    if (state == ClientState::Connecting) region = welcome.region;
    return Answer(ClientState::Connecting, ClientState::Connected, onConnected);
}

bool RoomClient::Handle(const wire::RoomJoined& joined) {
    const std::vector<RoomPlayer>& players = joined.room.players;
    const bool isCreator = state == ClientState::CreatingRoom;
    // Looks for neighbours whose first id is not below the second, so the ids must strictly rise:
    // 1, 3, 4 passes and 1, 3, 3 does not. The last and highest is taken as our own below.
    const bool isInOrder = std::ranges::adjacent_find(players, std::greater_equal(), &RoomPlayer::id) == players.end();
    if ((!isCreator && state != ClientState::JoiningRoom) || players.empty() || !isInOrder) return false;

    state = ClientState::InRoom;
    room = joined.room;
    localPlayer = players.back().id;
    objects = std::make_unique<NetworkObjects>(*connection, room, localPlayer);
    // With scene syncing on, a master first writes its own scene into room, so FollowScene finds
    // nothing to do; another client skips this step and follows the room's scene.
    ShareScene();
    FollowScene();
    if (isCreator) onCreatedRoom.Raise();
    // A handler of onCreatedRoom may have disconnected.
    if (IsInRoom()) onJoinedRoom.Raise();
    return true;
}

bool RoomClient::Handle(const wire::PlayerEntered& entered) {
    // The list is not empty here: a RoomJoined without players is refused, and so is a PlayerLeft
    // that names us. A newcomer's id must be above the last, which keeps the list in rising order.
    if (room.PlayerCount() >= room.maxPlayers || entered.player.id <= room.players.back().id) return false;
    room.players.push_back(entered.player);
    onPlayerEntered.Raise(entered.player);
    return true;
}

bool RoomClient::Handle(const wire::PlayerLeft& left) {
    const auto place = std::ranges::find(room.players, left.player, &RoomPlayer::id);
    if (place == room.players.end() || left.player == localPlayer) return false;
    // A copy, because the event still needs the player after the erase.
    const RoomPlayer player = *place;
    room.players.erase(place);
    objects->UpdateControllers();
    onPlayerLeft.Raise(player);
    return true;
}

// Chosen for messages without an overload of their own in this class; the networked objects deal
// with them.
template <class ObjectMessage>
bool RoomClient::Apply(const wire::Stamp& stamp, const ObjectMessage& message) {
    return objects->Apply(stamp, message);
}

bool RoomClient::Apply(const wire::Stamp&, const wire::SetProperties& message) {
    return room.MergeProperties(message.changes);
}

bool RoomClient::Apply(const wire::Stamp&, const wire::SetOpen& message) {
    room.isOpen = message.isOpen;
    return true;
}

bool RoomClient::Apply(const wire::Stamp&, const wire::SetVisible& message) {
    room.isVisible = message.isVisible;
    return true;
}

bool RoomClient::Apply(const wire::Stamp& stamp, const wire::SetScene& message) {
    // Only the present master's word counts; a change from a player who is no longer master is
    // dropped.
    if (stamp.sender != room.Master()) return false;
    room.scene = message.scene;
    FollowScene();
    return true;
}

bool RoomClient::Apply(const wire::Stamp& stamp, const wire::RaiseEvent& message) {
    if (!room.HasPlayer(stamp.sender)) return false;
    onEvent.Raise({message.code, message.content, stamp.sender});
    return true;
}

void RoomClient::ShareScene() {
    if (!automaticallySyncScene || !IsMasterClient()) return;
    room.scene = GetScene().Name();
    SendToRoom(wire::SetScene{room.scene});
}

void RoomClient::FollowScene() {
    if (!automaticallySyncScene || room.scene.empty() || room.scene == GetScene().Name()) return;
    // The name comes from another client, so it is looked up before loading.
    if (std::ranges::count(GetResources().Scenes(), room.scene, &SceneRecipe::name) == 0) {
        return LogWarning(fmt::format("[Rooms] The room is in an unknown scene, {:?}", room.scene));
    }
    // While the load is pending, Receive leaves the messages that follow in the connection's
    // queue.
    GetScene().Load(room.scene);
}

}  // namespace engine
