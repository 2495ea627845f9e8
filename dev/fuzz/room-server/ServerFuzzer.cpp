// Four hostile clients share a server with a bystander. The input is a list of steps: a byte that picks a client and
// what it does, and for a message its length and bytes.

#include <array>

#include "engine/rooms/server/EmbeddedServer.h"
#include "engine/rooms/wire/Limits.h"
#include "fuzz/FuzzInput.h"

using namespace engine;

namespace {

// Count is no action: it stands last so that its value, 7, is the modulus that keeps a decoded
// action in range.
enum class Action { Send, SendOften, Connect, ConnectAndGreet, ConnectAndJoin, Close, Wait, Count };

constexpr int hostileCount = 4;
constexpr int repeats = 60;
constexpr double waitSeconds = 3;

class Caller {
public:
    // The initialisers depend on the declaration order of the fields: link has to exist before
    // peer can be read from its first event. The at() throws if dialling has left no event to
    // read.
    explicit Caller(EmbeddedServer& host) : link(host.Network().Dial()), peer(link->Receive().at(0).peer) {}
    ~Caller() { link->Close(peer); }

    void Send(const Bytes& bytes) { link->SendTo(peer, bytes); }
    void Say(wire::ClientMessage message) { Send(wire::Encode(std::move(message)).value()); }

    std::vector<wire::ServerMessage> Hear() {
        std::vector<wire::ServerMessage> messages;
        for (const LinkEvent& event : link->Receive()) {
            if (event.kind != LinkEvent::Kind::Received) continue;
            auto message = wire::DecodeServerMessage(event.message);
            FuzzCheck(message.has_value(), "the server sends only well-formed messages");
            messages.push_back(std::move(*message));
        }
        return messages;
    }

private:
    std::unique_ptr<Link> link;
    PeerId peer;
};

// Bytes alone would seldom get as far as a shared room.
void JoinSharedRoom(EmbeddedServer& host, Caller& caller, bool keepsLeaversObjects) {
    // The server has to be stepped before the reply can be heard, and the last message heard is
    // taken as the answer to the join. If no room could be joined, this caller makes one, which
    // later callers can then find.
    caller.Say(wire::JoinRandomRoom{});
    host.Step(0);
    if (std::holds_alternative<wire::JoinRandomFailed>(caller.Hear().back())) {
        caller.Say(wire::CreateRoom{{.keepsLeaversObjects = keepsLeaversObjects}});
    }
}

void TakeStep(EmbeddedServer& host, std::span<std::optional<Caller>> callers, FuzzInput& input) {
    const std::uint8_t choice = input.Byte();
    // For example, the byte 18 picks caller 18 % 4 = 2 and action 18 / 4 % 7 = 4, ConnectAndJoin.
    // Since 18 is even, a room made in that step keeps its leavers' objects.
    const auto action = static_cast<Action>(choice / hostileCount % static_cast<int>(Action::Count));
    std::optional<Caller>& caller = callers[choice % hostileCount];
    if (action == Action::Wait) {
        host.Step(waitSeconds);
    } else if (action == Action::Close) {
        caller.reset();
    } else if (action == Action::Send || action == Action::SendOften) {
        // The chunk is taken from the input even if the slot is empty, so the bytes of later steps
        // do not shift with the state of the callers.
        const Bytes message = input.Chunk();
        for (int left = action == Action::Send ? 1 : repeats; caller && left > 0; --left) caller->Send(message);
    } else {
        // If the slot is in use, emplace destroys the old Caller first, which closes its
        // connection before the new one says anything.
        caller.emplace(host);
        if (action != Action::Connect) caller->Say(wire::Hello{.protocol = wire::protocolVersion});
        if (action == Action::ConnectAndJoin) JoinSharedRoom(host, *caller, choice % 2 == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EmbeddedServer host;
    Caller bystander(host);
    bystander.Say(wire::Hello{.protocol = wire::protocolVersion});
    bystander.Say(wire::CreateRoom{{.isOpen = false}});
    host.Step(0);
    bystander.Hear();

    std::array<std::optional<Caller>, hostileCount> callers;
    for (FuzzInput input(data, size); !input.IsEmpty();) {
        TakeStep(host, callers, input);
        bystander.Say(wire::Ping{});
        host.Step(1 / RoomServer::messagesPerSecond);
        const auto heard = bystander.Hear();
        // The bystander sent one Ping since it was last drained, so it must hear one Pong and
        // nothing else. A missing answer fails here, and so does a stray message from the hostile
        // callers' rooms.
        FuzzCheck(heard.size() == 1 && std::holds_alternative<wire::Pong>(heard[0]), "another room notices nothing");
        for (auto& caller : callers) {
            // The result is dropped, but Hear still checks that each message decodes, and it
            // empties the queue.
            if (caller) caller->Hear();
        }
    }

    for (auto& caller : callers) caller.reset();
    // The server needs a step to take in the closed connections. After it only the bystander and
    // its room may be left.
    host.Step(0);
    FuzzCheck(host.Server().ClientCount() == 1 && host.Server().RoomCount() == 1, "leavers leave nothing behind");
    return 0;
}
