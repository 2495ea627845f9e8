#pragma once

#include <cmath>
#include <optional>
#include <span>

#include "engine/rooms/wire/RoomTypes.h"

// The messages of the room protocol; docs/protocol.md tells when each is sent.
namespace engine::wire {

using Milliseconds = std::int64_t;

inline Milliseconds ToMilliseconds(double seconds) { return std::llround(seconds * 1000); }
inline double ToSeconds(Milliseconds time) { return static_cast<double>(time) / 1000; }

// From a client to the server.

struct Hello {
    int protocol = 0;
    std::string gameVersion;
    std::string nickname;
};

struct Ping {
    Milliseconds clientTime = 0;
};

struct JoinLobby {};

struct JoinRandomRoom {
    RoomProperties filter;
};

struct CreateRoom {
    RoomOptions options;
};

// From a member to its room. The server passes them on as Relayed.

struct SetProperties {
    RoomProperties changes;
};

struct SetOpen {
    bool isOpen = false;
};

struct SetVisible {
    bool isVisible = false;
};

struct SetScene {
    std::string scene;
};

struct Instantiate {
    ViewId view = 0;
    std::string templatePath;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    NetValues data;
};

struct Destroy {
    ViewId view = 0;
};

struct Call {
    ViewId view = 0;
    CallTarget target = CallTarget::Others;
    std::string name;
    NetValues arguments;
};

struct RaiseEvent {
    std::uint8_t code = 0;
    EventReceivers receivers = EventReceivers::All;
    NetValues content;
};

struct ViewState {
    ViewId view = 0;
    std::vector<NetValues> sections;  // one for each observed component
};

struct Stream {
    Milliseconds sentAt = 0;  // on the server's clock
    std::vector<ViewState> views;
};

// From the server to a client.

struct Welcome {
    std::string region;
    Milliseconds serverTime = 0;
};

struct Goodbye {
    DisconnectCause cause = DisconnectCause::ServerClosed;
};

struct Pong {
    Milliseconds clientTime = 0;
    Milliseconds serverTime = 0;
};

struct LobbyJoined {};
struct JoinRandomFailed {};
struct CreateRoomFailed {};

// The receiver is the last of the room's players.
struct RoomJoined {
    RoomInfo room;
};

struct PlayerEntered {
    RoomPlayer player;
};

struct PlayerLeft {
    PlayerId player = noPlayer;
};

// Who sent a message. It is the server's word, not the sender's.
struct Stamp {
    PlayerId sender = noPlayer;
    bool isController = false;  // of the view that the message names, at the time it passed the server
};

template <class Message>
struct Relayed {
    Stamp stamp;
    Message message;
};

// A message's first byte is its place in these lists. Hello and Goodbye keep theirs in every version of the protocol.
using ClientMessage = std::variant<Hello, Ping, JoinLobby, JoinRandomRoom, CreateRoom, SetProperties, SetOpen,
                                   SetVisible, SetScene, Instantiate, Destroy, Call, RaiseEvent, Stream>;
using ServerMessage =
    std::variant<Goodbye, Welcome, Pong, LobbyJoined, JoinRandomFailed, CreateRoomFailed, RoomJoined, PlayerEntered,
                 PlayerLeft, Relayed<SetProperties>, Relayed<SetOpen>, Relayed<SetVisible>, Relayed<SetScene>,
                 Relayed<Instantiate>, Relayed<Destroy>, Relayed<Call>, Relayed<RaiseEvent>, Relayed<Stream>>;

// Each gives nothing for a message that is cut short, has bytes to spare, or breaks one of the limits.
std::optional<Bytes> Encode(ClientMessage message);
std::optional<Bytes> Encode(ServerMessage message);
std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes);
std::optional<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes);

}  // namespace engine::wire
