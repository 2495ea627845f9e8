/*
 * Runs the server program as a process of its own and judges it from outside, by its exit status,
 * its printed output and its answers over UDP. Ask() is the client side: it greets the server on a
 * freshly dialled link, sends the requests and waits for one type of answer. The tests use such an
 * answer as proof that the server has got that far before they stop it or send the next client.
 * Stop() hands back the exit status: 0 for a clean end, 1 for a taken port, 2 for a bad option.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "engine/rooms/link/UdpLink.h"
#include "engine/rooms/wire/Limits.h"
#include "engine/rooms/wire/Messages.h"
#include "process/ServerProcess.h"

using namespace engine;

namespace {

bool Says(const ServerProcess& server, std::string_view text) {
    return server.Output().find(text) != std::string::npos;
}

// Says hello and then the rest, and gives the first answer of the wanted type.
template <class Answer>
Answer Ask(UdpLink& link, std::vector<wire::ClientMessage> messages = {}) {
    // Hello has to come first, or the server drops the client.
    messages.insert(messages.begin(), wire::Hello{.protocol = wire::protocolVersion});
    // The limit is a reading of the link's own clock and not a time since this call, so a link
    // should be asked soon after it is dialled.
    for (; link.Now() < 10; link.Wait(0.01)) {
        for (const LinkEvent& event : link.Receive()) {
            if (event.kind == LinkEvent::Kind::Opened) {
                // Sends at the opening and at no other time, so a link that has already opened
                // would wait here in vain.
                for (const auto& message : messages) link.SendTo(event.peer, wire::Encode(message).value());
            }
            // Answers of other types are passed over, so a Welcome does not get in the way of a
            // wait for RoomJoined.
            const auto answer = wire::DecodeServerMessage(event.message);
            if (answer && std::holds_alternative<Answer>(*answer)) return std::get<Answer>(*answer);
        }
    }
    throw std::runtime_error("no such answer came");
}

TEST(ServerProgram, LogsItsRoomsAndStopsCleanlyOnEitherSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        ServerProcess server;
        const auto link = UdpLink::Dial(server.Address());
        // Waits until the room exists. Otherwise the signal could come first, and there would be
        // no room to log.
        Ask<wire::RoomJoined>(*link, {wire::CreateRoom{}});
        EXPECT_EQ(server.Stop(signal), 0);
        EXPECT_TRUE(Says(server, "room-1 opened") && Says(server, "room-1 closed")) << server.Output();
    }
}

TEST(ServerProgram, SaysWhenThePortIsTaken) {
    const ServerProcess first;
    // The first server is still running and holds this port, so the second has to end by itself,
    // with status 1.
    ServerProcess second({"--port", std::to_string(first.Address().port)});
    EXPECT_EQ(second.Stop(SIGTERM), 1);
    EXPECT_TRUE(Says(second, "the port is taken")) << second.Output();
}

TEST(ServerProgram, ABadOptionGetsOneLineAndStatusTwo) {
    // A port above 65535, no players at all, a region name that is too long, and an option that
    // does not exist.
    const std::vector<std::string> cases[]{
        {"--port", "70000"}, {"--max-players", "0"}, {"--region", std::string(100, 'x')}, {"--colour"}};
    for (const auto& options : cases) {
        ServerProcess server(options);
        EXPECT_EQ(server.Stop(SIGTERM), 2) << options[0];
        EXPECT_EQ(std::ranges::count(server.Output(), '\n'), 1) << server.Output();
    }
}

TEST(ServerProgram, TellsTheOneTooManyThatItIsFull) {
    const ServerProcess server({"--max-players", "1"});
    const auto first = UdpLink::Dial(server.Address());
    // Waits for the welcome, so the one place is taken before the next client dials. The link must
    // also live on to keep it.
    Ask<wire::Welcome>(*first);
    EXPECT_EQ(Ask<wire::Goodbye>(*UdpLink::Dial(server.Address())).cause, DisconnectCause::ServerFull);
}

TEST(ServerProgram, DescribesARoomThatIsLargerThanAnyMessageItTakes) {
    std::vector<wire::ClientMessage> messages{wire::CreateRoom{}};
    for (std::size_t key = 0; key < wire::maxProperties; ++key) {
        // One property per message, since all of them together would be too large for a client's
        // message.
        messages.push_back(wire::SetProperties{{{std::to_string(key), Bytes(wire::maxValueBytes)}}});
    }
    // Messages are handled in order, so the Pong shows that each property before it has been
    // accepted.
    messages.push_back(wire::Ping{});
    const ServerProcess server;
    // Kept to the end, because a room without players is closed and the join below would find
    // nothing.
    const auto creator = UdpLink::Dial(server.Address());
    Ask<wire::Pong>(*creator, messages);
    const auto joined = Ask<wire::RoomJoined>(*UdpLink::Dial(server.Address()), {wire::JoinRandomRoom{}});
    EXPECT_EQ(joined.room.properties.size(), wire::maxProperties);
}

}  // namespace
