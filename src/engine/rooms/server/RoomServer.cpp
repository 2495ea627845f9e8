/*
 * Drives the rooms from the events of one link. Update takes the events, sets one time for the
 * whole pass, and admits, feeds or forgets a client for each, then flushes the replies. Receive
 * decodes a message and hands it to a Handle overload, which answers it or passes it to the
 * client's room. Both throw ProtocolViolation for a broken rule, and Receive answers that by
 * dropping the client. Drop and Forget erase the client, so no reference to it may be used
 * afterwards.
 */
#include "engine/rooms/server/RoomServer.h"

#include <fmt/format.h>

#include "engine/rooms/wire/Limits.h"

namespace engine {
namespace {

constexpr double idleCheckInterval = 0.5;

}  // namespace

RoomServer::RoomServer(Link& link, ServerSettings settings) : link(link), settings(std::move(settings)) {}

void RoomServer::Update() {
    const std::vector<LinkEvent> events = link.Receive();
    now = link.Now();
    for (const LinkEvent& event : events) {
        // Looked up anew for each event, because an earlier one in the same batch may have dropped
        // the client.
        const auto client = clients.find(event.peer);
        if (event.kind == LinkEvent::Kind::Opened) {
            Admit(event.peer, event.address);
        } else if (client == clients.end()) {
            continue;  // the last words of someone already dropped
        } else if (event.kind == LinkEvent::Kind::Received) {
            Receive(client->second, event.message);
        } else {
            Forget(client->second);
        }
    }
    if (now >= nextIdleCheck) DropIdleClients();
    link.Flush();
}

void RoomServer::Shutdown() {
    // Everyone is cut off first, so that nobody is told of the others leaving and takes itself for the last one left.
    for (const auto& [peer, client] : clients) {
        Send(client, wire::Goodbye{DisconnectCause::ServerClosed});
        link.Close(peer);
    }
    while (!clients.empty()) Forget(clients.begin()->second);
    // Sent messages may wait for a flush, and no Update need follow this call.
    link.Flush();
}

void RoomServer::Admit(PeerId peer, const std::string& address) {
    Client& client = clients[peer] = {.peer = peer, .address = address, .connectedAt = now, .heardAt = now};
    // The client is counted before the limits are tested, so that Drop can undo the count as for
    // any other. With a limit of 2, a third connection makes it 3, and dropping that one brings it
    // back to 2.
    if (++clientsByAddress[address] > settings.maxPerAddress) {
        Drop(client, DisconnectCause::TooManyConnections, "its address has too many connections");
    } else if (ClientCount() > settings.maxPlayers) {
        Drop(client, DisconnectCause::ServerFull, "the server is full");
    }
}

void RoomServer::Receive(Client& client, const Bytes& bytes) {
    client.heardAt = now;
    try {
        // Spent before decoding, so a message over either budget is not decoded at all.
        if (!client.messages.Spend(1, now) || !client.bytes.Spend(static_cast<double>(bytes.size()), now)) {
            throw ProtocolViolation("it sent too fast");
        }
        auto decoded = wire::DecodeClientMessage(bytes);
        if (!decoded) throw ProtocolViolation("it sent a malformed message");
        // Equal means wrong in both cases: a second hello when there is one already, or something
        // else when there is none.
        if (client.hello.has_value() == std::holds_alternative<wire::Hello>(*decoded)) {
            throw ProtocolViolation("it did not say hello first and once");
        }
        // A handler may drop the client, as the one for Hello does, so nothing after this may
        // touch it.
        std::visit([&](auto& message) { Handle(client, std::move(message)); }, *decoded);
    } catch (const ProtocolViolation& violation) {
        Drop(client, DisconnectCause::BrokeProtocol, violation.what());
    }
}

void RoomServer::DropIdleClients() {
    nextIdleCheck = now + idleCheckInterval;
    for (auto next = clients.begin(); next != clients.end();) {
        // Steps on before the client is looked at, because Drop erases its entry.
        Client& client = (next++)->second;
        // Both allowances run from the moment of connecting, so a hello changes the limit without
        // restarting the clock. Being in a room ends this check and leaves only the one for
        // silence.
        if (!client.room && now - client.connectedAt > (client.hello ? joinSeconds : helloSeconds)) {
            Drop(client, DisconnectCause::TimedOut, "it never finished joining");
        } else if (now - client.heardAt > silenceSeconds) {
            Drop(client, DisconnectCause::TimedOut, "it fell silent");
        }
    }
}

void RoomServer::Drop(Client& client, DisconnectCause cause, std::string_view reason) {
    Log(fmt::format("dropped {}: {}", client.address, reason));
    // Goodbye must come before Close, which still delivers the reliable messages sent so far.
    Send(client, wire::Goodbye{cause});
    link.Close(client.peer);
    Forget(client);
}

void RoomServer::Forget(Client& client) {
    if (Room* room = client.room) {
        room->Remove(client.player);
        if (room->Info().players.empty()) {
            // The closing room is still in the list, hence the one less. It is removed by its
            // address once its last player is gone.
            Log(fmt::format("{} closed ({} open)", room->Info().name, rooms.size() - 1));
            rooms.remove_if([room](const Room& other) { return &other == room; });
        }
    }
    if (--clientsByAddress[client.address] == 0) clientsByAddress.erase(client.address);
    // Copied because the id lives in the entry that is being erased.
    const PeerId peer = client.peer;
    clients.erase(peer);
}

void RoomServer::Handle(Client& client, wire::Hello hello) {
    if (hello.protocol != wire::protocolVersion) {
        Drop(client, DisconnectCause::OtherProtocol, fmt::format("it speaks protocol {}", hello.protocol));
        return;
    }
    client.hello = std::move(hello);
    Send(client, wire::Welcome{settings.region, wire::ToMilliseconds(now)});
}

void RoomServer::Handle(Client& client, wire::Ping ping) {
    // The client's own time goes back unchanged, beside the server's time for this pass.
    Send(client, wire::Pong{ping.clientTime, wire::ToMilliseconds(now)});
}

void RoomServer::Handle(Client& client, wire::JoinLobby) {
    RequireOutsideRooms(client);
    Send(client, wire::LobbyJoined{});
}

void RoomServer::Handle(Client& client, wire::JoinRandomRoom request) {
    RequireOutsideRooms(client);
    // The oldest room that fits: its players have waited longest.
    for (Room& room : rooms) {
        if (room.Admits(client.hello->gameVersion, request.filter)) return Seat(client, room);
    }
    Send(client, wire::JoinRandomFailed{});
}

void RoomServer::Handle(Client& client, wire::CreateRoom request) {
    RequireOutsideRooms(client);
    const int size = request.options.maxPlayers;
    // Room::SendToOthers relies on this upper limit for its fixed array.
    if (size < 1 || size > static_cast<int>(wire::maxRoomPlayers)) return Send(client, wire::CreateRoomFailed{});

    // The count never goes down, so the name of a closed room is not given out again.
    const std::string name = fmt::format("room-{}", ++roomsOpened);
    Seat(client, rooms.emplace_back(link, name, client.hello->gameVersion, request.options));
    Log(fmt::format("{} opened for {} players ({} open)", name, size, rooms.size()));
}

// Takes the messages that have no overload of their own here, and passes them on under the id the
// client was seated with.
template <class RoomMessage>
void RoomServer::Handle(Client& client, RoomMessage message) {
    if (!client.room) throw ProtocolViolation("it spoke to a room without being in one");
    client.room->Handle(client.player, std::move(message));
}

void RoomServer::RequireOutsideRooms(const Client& client) {
    if (client.room) throw ProtocolViolation("it looked for a room from inside one");
}

void RoomServer::Seat(Client& client, Room& room) {
    // Points into rooms, whose elements must therefore stay where they are while others come and
    // go.
    client.room = &room;
    // The hello is there, because Receive lets no other message through before it.
    client.player = room.Add(client.peer, client.hello->nickname);
}

void RoomServer::Send(const Client& client, wire::ServerMessage message) {
    link.SendTo(client.peer, wire::Encode(std::move(message)).value());
}

void RoomServer::Log(const std::string& line) const {
    if (settings.log) settings.log(line);
}

}  // namespace engine
