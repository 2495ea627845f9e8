/*
 * Lays out every protocol message as bytes and enforces its limits, for both ends. Each Transfer
 * overload names a message's fields once, and the Codec it is given decides whether they are
 * written or read, so the order of the calls is the wire format. TransferAny puts the variant's
 * index in front and dispatches to the matching overload. EncodeAny and DecodeAny wrap this with a
 * limit on the whole message, and the four public functions choose the variant and its limit.
 */
#include "engine/rooms/wire/Messages.h"

#include <limits>

#include "engine/rooms/wire/Codec.h"
#include "engine/rooms/wire/Limits.h"

namespace engine::wire {
namespace {

// Used where the codec should not judge the number: a Hello of another protocol version still
// decodes. Negative numbers fail all the same.
constexpr int anyInt = std::numeric_limits<int>::max();

void TransferName(Codec& codec, std::string& name) { codec.Text(name, maxNameBytes); }
void TransferTime(Codec& codec, Milliseconds& time) { codec.Number(time, 0, maxMilliseconds); }
// Starting at 1 makes noPlayer invalid on the wire.
void TransferPlayer(Codec& codec, PlayerId& player) { codec.Number(player, 1, maxPlayerId); }
// The largest id is (9999 + 1) * 1000 - 1 = 9999999, whose creator is player 9999. Ids 1 to 999
// pass as the room's own objects, and 0 is refused.
void TransferView(Codec& codec, ViewId& view) { codec.Number(view, 1, (maxPlayerId + 1) * viewsPerCreator - 1); }

// Messages without fields, such as JoinLobby, consist of their index byte alone.
template <class Message>
    requires std::is_empty_v<Message>
void Transfer(Codec&, Message&) {}

void Transfer(Codec& codec, Hello& hello) {
    codec.Number(hello.protocol, 0, anyInt);
    TransferName(codec, hello.gameVersion);
    TransferName(codec, hello.nickname);
}

void Transfer(Codec& codec, CreateRoom& request) {
    RoomOptions& options = request.options;
    codec.Number(options.maxPlayers, 0, anyInt);
    codec.Flag(options.isOpen);
    codec.Flag(options.isVisible);
    codec.Flag(options.keepsLeaversObjects);
    codec.Properties(options.properties);
    codec.List(options.listedProperties, maxProperties, [&](std::string& key) { codec.Text(key, maxKeyBytes); });
}

void Transfer(Codec& codec, Ping& ping) { TransferTime(codec, ping.clientTime); }
void Transfer(Codec& codec, JoinRandomRoom& request) { codec.Properties(request.filter); }
void Transfer(Codec& codec, SetProperties& request) { codec.Properties(request.changes); }
void Transfer(Codec& codec, SetOpen& request) { codec.Flag(request.isOpen); }
void Transfer(Codec& codec, SetVisible& request) { codec.Flag(request.isVisible); }
void Transfer(Codec& codec, SetScene& request) { TransferName(codec, request.scene); }
void Transfer(Codec& codec, Destroy& request) { TransferView(codec, request.view); }

void Transfer(Codec& codec, Instantiate& request) {
    TransferView(codec, request.view);
    TransferName(codec, request.templatePath);
    codec.Vector(request.position);
    codec.Rotation(request.rotation);
    codec.Values(request.data);
}

void Transfer(Codec& codec, Call& call) {
    TransferView(codec, call.view);
    // The bound is the last enumerator, so one added after it is refused until this line names it.
    codec.Enum(call.target, CallTarget::OthersBuffered);
    TransferName(codec, call.name);
    codec.Values(call.arguments);
}

void Transfer(Codec& codec, RaiseEvent& event) {
    codec.Byte(event.code);
    codec.Enum(event.receivers, EventReceivers::Master);
    codec.Values(event.content);
}

void Transfer(Codec& codec, Stream& stream) {
    TransferTime(codec, stream.sentAt);
    // These counts bound each list by itself; what holds down their product is the limit on the
    // whole message.
    codec.List(stream.views, maxRoomObjects, [&](ViewState& state) {
        TransferView(codec, state.view);
        codec.List(state.sections, maxObserved, [&](NetValues& section) { codec.Values(section); });
    });
}

void Transfer(Codec& codec, Welcome& welcome) {
    TransferName(codec, welcome.region);
    TransferTime(codec, welcome.serverTime);
}

void Transfer(Codec& codec, Pong& pong) {
    TransferTime(codec, pong.clientTime);
    TransferTime(codec, pong.serverTime);
}

void Transfer(Codec& codec, RoomPlayer& player) {
    TransferPlayer(codec, player.id);
    TransferName(codec, player.nickname);
}

void Transfer(Codec& codec, RoomJoined& joined) {
    RoomInfo& room = joined.room;
    TransferName(codec, room.name);
    codec.Number(room.maxPlayers, 1, maxRoomPlayers);
    codec.Flag(room.isOpen);
    codec.Flag(room.isVisible);
    codec.Properties(room.properties);
    TransferName(codec, room.scene);
    // maxPlayers has to be transferred before this list because it is the list's bound: a room for
    // 4 that names 5 players fails at either end.
    codec.List(room.players, room.maxPlayers, [&](RoomPlayer& player) { Transfer(codec, player); });
}

// ServerUnreachable lies below the range as well, so it is refused like ByClient.
void Transfer(Codec& codec, Goodbye& goodbye) {
    // A server cannot claim that the client left of its own accord.
    codec.Number(goodbye.cause, static_cast<int>(DisconnectCause::TimedOut),
                 static_cast<int>(DisconnectCause::BrokeProtocol));
}

void Transfer(Codec& codec, PlayerEntered& entered) { Transfer(codec, entered.player); }
void Transfer(Codec& codec, PlayerLeft& left) { TransferPlayer(codec, left.player); }

template <class Message>
void Transfer(Codec& codec, Relayed<Message>& relayed) {
    TransferPlayer(codec, relayed.stamp.sender);
    // Only a Call carries this flag; for other messages the reader keeps the default, false.
    if constexpr (std::is_same_v<Message, Call>) codec.Flag(relayed.stamp.isController);
    Transfer(codec, relayed.message);
}

template <class AnyMessage>
bool TransferAny(Codec& codec, AnyMessage& any) {
    // A Ping with clientTime 300 becomes the bytes 1, 172, 2: its place in ClientMessage, then the
    // varint.
    codec.Alternative(any);
    std::visit([&](auto& message) { Transfer(codec, message); }, any);
    return codec.Succeeded();
}

template <class AnyMessage>
std::optional<Bytes> EncodeAny(AnyMessage& message, std::size_t maxBytes) {
    Codec codec;
    if (!TransferAny(codec, message)) return std::nullopt;
    Bytes bytes = codec.TakeOutput();
    // Fields that each keep their limit can still add up to too much: 40 texts of 256 bytes are
    // 10240, over a client's 8192.
    if (bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

template <class AnyMessage>
std::optional<AnyMessage> DecodeAny(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    Codec codec(bytes);
    AnyMessage message;
    // The size is tested first, so an oversized message is refused without reading a field.
    if (bytes.size() > maxBytes || !TransferAny(codec, message)) return std::nullopt;
    return message;
}

}  // namespace

// The message is taken by value because a failing codec writes into it, resetting numbers and
// emptying lists; the caller's object stays as it was.
std::optional<Bytes> Encode(ClientMessage message) { return EncodeAny(message, maxClientMessageBytes); }
// Relaying a client's message unchanged adds at most 3 bytes, two for the sender and one for the
// flag, so it stays well within the server's limit.
std::optional<Bytes> Encode(ServerMessage message) { return EncodeAny(message, maxServerMessageBytes); }

std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
    return DecodeAny<ClientMessage>(bytes, maxClientMessageBytes);
}

std::optional<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes) {
    return DecodeAny<ServerMessage>(bytes, maxServerMessageBytes);
}

}  // namespace engine::wire
