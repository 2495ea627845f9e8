// The server against clients that speak the protocol by hand, and not always honestly.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/rooms/server/EmbeddedServer.h"
#include "engine/rooms/wire/Limits.h"

using namespace engine;
using Messages = std::vector<wire::ClientMessage>;

namespace {

const wire::Hello hello{.protocol = wire::protocolVersion};

// Runs the server and its hand-driven peers in one thread. Time moves only through Step(), so
// limits on rate and silence can be tested exactly.
class Bench {
public:
    struct Peer {
        std::unique_ptr<Link> link;
        // Zero until the first event tells the real one; sending needs it.
        PeerId id = 0;
        std::vector<wire::ServerMessage> heard;
        bool isClosed = false;

        // A dropped peer must have heard a Goodbye last. If it closed without one, std::get throws
        // and the test fails.
        std::optional<DisconnectCause> Cause() const {
            if (!isClosed) return std::nullopt;
            return std::get<wire::Goodbye>(heard.back()).cause;
        }
    };

    explicit Bench(ServerSettings settings = {}) : host({}, WithLog(std::move(settings))) {}

    // The empty step comes first, because the peer learns its id from the opening event and Say()
    // sends to that id. The returned reference stays good while more peers are added.
    Peer& Connect(const Messages& messages, const std::string& address = "local") {
        Peer& peer = peers.emplace_back(Peer{host.Network().Dial(address)});
        Step(0);
        Say(peer, messages);
        return peer;
    }

    // Sends the whole batch before the server runs, so to the server it arrives in a single
    // moment. value() throws on a message that cannot be encoded, so broken bytes have to go
    // through the link directly.
    void Say(Peer& peer, const Messages& messages) {
        for (const auto& message : messages) peer.link->SendTo(peer.id, wire::Encode(message).value());
        Step(0);
    }

    void Step(double seconds) {
        // The server runs before the peers listen, so its answers are already in heard when Step()
        // returns.
        host.Step(seconds);
        for (Peer& peer : peers) {
            for (const LinkEvent& event : peer.link->Receive()) {
                peer.id = event.peer;
                peer.isClosed |= event.kind == LinkEvent::Kind::Closed;
                // Events such as the opening carry no message. One that cannot be decoded makes
                // value() throw, since the server must not send such a thing.
                if (!event.message.empty()) peer.heard.push_back(wire::DecodeServerMessage(event.message).value());
            }
        }
    }

    // Declared before host, because the server's log function writes here and must find it alive
    // from the server's construction to its end.
    std::vector<std::string> log;
    EmbeddedServer host;

private:
    ServerSettings WithLog(ServerSettings settings) {
        // Captures this, so a Bench must stay where it was made.
        settings.log = [this](const std::string& line) { log.push_back(line); };
        return settings;
    }

    // A list, because its elements do not move when it grows: tests hold references to several
    // peers at once.
    std::list<Peer> peers;
};

Messages Numbered(int count, const std::function<wire::ClientMessage(int)>& make) {
    Messages messages;
    for (int number = 1; number <= count; ++number) messages.push_back(make(number));
    return messages;
}

// Fills the whole batch with the message and then overwrites the first, so count copies follow the
// object they refer to. 2001 is the first id that player 2 may use.
Messages OwnObjectThen(int count, const wire::ClientMessage& message) {
    Messages messages(count + 1, message);
    messages.front() = wire::Instantiate{2001};
    return messages;
}

TEST(RoomServer, AnOffenderIsDroppedWithOneLineAndNoOtherRoomNotices) {
    // Close to the largest content that one message can carry: 28 such values still encode, while
    // 100 do not.
    const NetValues large(28, Bytes(wire::maxValueBytes));
    // Two ways to overfill a room's history: many small calls run into the limit on messages, and
    // twenty large ones into the limit on size.
    const wire::Call smallBuffered{2001, CallTarget::OthersBuffered};
    const wire::Call largeBuffered{2001, CallTarget::OthersBuffered, "", large};
    // A new key for each number, as setting the same key again would not add a property.
    const auto newProperty = [](int number) { return wire::SetProperties{{{std::to_string(number), true}}}; };
    const auto newObject = [](int number) { return wire::Instantiate{2000 + number}; };

    // The offender is player 2. The master has made its own object 1001 and the room's object 1.
    const std::pair<const char*, Messages> cases[]{
        {"hello first and once", {hello}},
        {"from inside one", {wire::JoinRandomRoom{}}},
        {"from inside one", {wire::CreateRoom{}}},
        {"from inside one", {wire::JoinLobby{}}},
        {"without being master", {wire::SetScene{"Menu"}}},
        {"another's name", {wire::Instantiate{1002}}},
        {"another's name", {wire::Instantiate{2}}},
        {"view id twice", {wire::Instantiate{2001}, wire::Instantiate{2001}}},
        {"does not control", {wire::Destroy{1001}}},
        {"does not control", {wire::Destroy{1}}},
        {"does not control", {wire::Call{1001, CallTarget::OthersBuffered}}},
        {"does not control", {wire::Stream{0, {{1}}}}},
        {"too many room properties", Numbered(wire::maxProperties + 1, newProperty)},
        {"too many objects", Numbered(wire::maxRoomObjects, newObject)},
        {"overfilled", OwnObjectThen(Room::maxHistoryMessages, smallBuffered)},
        {"overfilled", OwnObjectThen(20, largeBuffered)},
        {"too fast", Messages(5000, wire::Ping{})},
        {"too fast", Messages(50, wire::RaiseEvent{.content = large})},
    };
    for (const auto& [offence, messages] : cases) {
        SCOPED_TRACE(offence);
        Bench bench;
        // The order decides the roles. The creator is player 1, and the offender must join before
        // the bystander opens a second room, or it might land there.
        auto& master = bench.Connect({hello, wire::CreateRoom{}, wire::Instantiate{1001}, wire::Instantiate{1}});
        auto& offender = bench.Connect({hello, wire::JoinRandomRoom{}});
        auto& bystander = bench.Connect({hello, wire::CreateRoom{}});
        // Forgets the greetings, so what remains afterwards was caused by the offence.
        bystander.heard.clear();
        bench.log.clear();

        bench.Say(offender, messages);
        EXPECT_EQ(offender.Cause(), DisconnectCause::BrokeProtocol);
        // One line even when thousands of messages follow the first bad one: after the drop, the
        // rest of the batch must not be logged.
        ASSERT_EQ(bench.log.size(), 1u);
        EXPECT_NE(bench.log[0].find(offence), std::string::npos) << bench.log[0];
        EXPECT_TRUE(std::holds_alternative<wire::PlayerLeft>(master.heard.back()));
        EXPECT_TRUE(bystander.heard.empty());
    }
}

TEST(RoomServer, AMessageOutOfTurnOrOfAnotherProtocolIsRefused) {
    Bench bench;
    // Three openings that fail: a request before hello, an event outside a room, and a foreign
    // protocol. The last gets a cause of its own, so that a client can tell it from misbehaviour.
    EXPECT_EQ(bench.Connect({wire::CreateRoom{}}).Cause(), DisconnectCause::BrokeProtocol);
    EXPECT_EQ(bench.Connect({hello, wire::RaiseEvent{}}).Cause(), DisconnectCause::BrokeProtocol);
    EXPECT_EQ(bench.Connect({wire::Hello{.protocol = 99}}).Cause(), DisconnectCause::OtherProtocol);

    auto& babbler = bench.Connect({hello});
    // Goes past Say(), as no message encodes to these bytes.
    babbler.link->SendTo(babbler.id, {0xff, 0xff});
    bench.Step(0);
    EXPECT_EQ(babbler.Cause(), DisconnectCause::BrokeProtocol);
    EXPECT_EQ(bench.host.Server().ClientCount(), 0);
}

// A call or stream may already be under way when its object is destroyed, so a missing object is
// no offence. The same messages for an existing object of another's do get the sender dropped, as
// tested above.
TEST(RoomServer, WhatAnHonestClientSendsForAnObjectThatIsGoneIsIgnored) {
    Bench bench;
    auto& master = bench.Connect({hello, wire::CreateRoom{}, wire::Instantiate{1001}, wire::Destroy{1001}});
    auto& other = bench.Connect({hello, wire::JoinRandomRoom{}});
    // The master has heard the other join; after this, silence shows that nothing was passed on.
    master.heard.clear();
    bench.Say(other, {wire::Call{1001}, wire::Stream{0, {{2001}}}});
    EXPECT_FALSE(other.isClosed);
    EXPECT_TRUE(master.heard.empty());
}

TEST(RoomServer, AStreamsTimeCannotStrayFarFromTheServers) {
    Bench bench;
    auto& liar = bench.Connect({hello, wire::CreateRoom{}, wire::Instantiate{1001}});
    auto& other = bench.Connect({hello, wire::JoinRandomRoom{}});
    // Puts the server's clock at 5000 milliseconds. Say() steps by zero, so it stays there for all
    // three claims.
    bench.Step(5);
    const auto passedOn = [&](wire::Milliseconds claimed) {
        bench.Say(liar, {wire::Stream{claimed, {{1001}}}});
        return std::get<wire::Relayed<wire::Stream>>(other.heard.back()).message.sentAt;
    };
    EXPECT_EQ(passedOn(4900), 4900);
    // Times are held to within a second of the server's: 0 becomes 5000 - 1000 = 4000, and the
    // largest possible time becomes 6000. A time inside that range, like 4900, passes unchanged.
    EXPECT_EQ(passedOn(0), 4000);
    EXPECT_EQ(passedOn(wire::maxMilliseconds), 6000);
}

TEST(RoomServer, ConnectionsAreCappedPerAddressAndInAll) {
    Bench bench({.maxPlayers = 3, .maxPerAddress = 2});
    auto& first = bench.Connect({hello}, "a");
    EXPECT_FALSE(bench.Connect({hello}, "a").isClosed);
    // Two of three places are taken, so it is the limit per address that refuses this one. The
    // peer from "b" then takes the last place, and "c" fails on the total.
    EXPECT_EQ(bench.Connect({hello}, "a").Cause(), DisconnectCause::TooManyConnections);
    EXPECT_FALSE(bench.Connect({hello}, "b").isClosed);
    EXPECT_EQ(bench.Connect({hello}, "c").Cause(), DisconnectCause::ServerFull);
    // A closed connection must give back both its place and its share of the address.
    first.link->Close(first.id);
    EXPECT_FALSE(bench.Connect({hello}, "a").isClosed);
}

// Four kinds of client: one that sends nothing, one in a room that falls silent, one that pings
// but joins no room, and a well-behaved player.
TEST(RoomServer, ThoseWhoStaySilentOrNeverJoinAreDroppedAndEmptyRoomsGo) {
    Bench bench;
    auto& mute = bench.Connect({});
    auto& silent = bench.Connect({hello, wire::CreateRoom{}});
    auto& loiterer = bench.Connect({hello});
    auto& player = bench.Connect({hello, wire::CreateRoom{}});
    // Pings once a second, so the two cannot be dropped for silence. Whatever happens to them has
    // another reason.
    const auto keepAliveFor = [&](int seconds) {
        for (; seconds > 0; --seconds) {
            bench.Say(loiterer, {wire::Ping{}});
            bench.Say(player, {wire::Ping{}});
            bench.Step(1);
        }
    };
    // Six seconds are too long without a hello, but not yet too long for a client that has
    // introduced itself.
    keepAliveFor(6);
    EXPECT_EQ(mute.Cause(), DisconnectCause::TimedOut);
    EXPECT_FALSE(silent.isClosed);
    keepAliveFor(5);
    EXPECT_EQ(silent.Cause(), DisconnectCause::TimedOut);
    // The silent peer was alone in room-1, so its room goes with it, and the player's is the one
    // still open.
    EXPECT_EQ(bench.log.back(), "room-1 closed (1 open)");
    EXPECT_FALSE(loiterer.isClosed);
    // Now 61 seconds in all. Pings do not save a client that stays outside a room, while the
    // player in one remains.
    keepAliveFor(50);
    EXPECT_EQ(loiterer.Cause(), DisconnectCause::TimedOut);
    EXPECT_FALSE(player.isClosed);
}

}  // namespace
