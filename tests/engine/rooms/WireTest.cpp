/*
 * Checks how messages turn into bytes and back, and how server addresses are read. Encoding and
 * decoding both yield an empty result for what breaks the limits, so a sender cannot produce what
 * the receiver would refuse. The tests approach this from several sides: round trips, bytes
 * written out by hand, damaged input, and values just past a limit. No server or link is involved.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/rooms/link/ServerAddress.h"
#include "engine/rooms/wire/Limits.h"
#include "engine/rooms/wire/Messages.h"

using namespace engine;

namespace {

// One value of each type, with the cases most likely to break: both ends of the int range, text
// beyond ASCII, and the lowest and highest byte.
const NetValues everyType{
    true,
    std::uint8_t{200},
    -100,
    std::numeric_limits<int>::min(),
    std::numeric_limits<int>::max(),
    -0.25f,
    std::string("Đấu sĩ"),
    Bytes{0, 255},
    glm::vec2(1, 2),
    glm::vec3(3, 4, 5),
    glm::quat(0.1f, 0.2f, 0.3f, 0.4f),
};

wire::ClientMessage EventWith(NetValues content) { return wire::RaiseEvent{.content = std::move(content)}; }

TEST(Wire, EveryTypeOfValueArrivesAsItWasSent) {
    const auto decoded = wire::DecodeClientMessage(wire::Encode(EventWith(everyType)).value());
    // The values are compared with their types, so an int that came back as a byte would fail.
    EXPECT_EQ(std::get<wire::RaiseEvent>(decoded.value()).content, everyType);
}

TEST(Wire, ACallHasTheDocumentedBytes) {
    const wire::Call call{1001, CallTarget::OthersBuffered, "Hi", {-100, 1.0f}};
    // Written out by hand, because a round trip cannot notice a change made alike in encoder and
    // decoder, and that would part old clients from new servers.
    EXPECT_EQ(wire::Encode(call), (Bytes{11, 0xe9, 0x07, 2, 2, 'H', 'i', 2, 2, 0xc7, 0x01, 3, 0, 0, 0x80, 0x3f}));
}

TEST(Wire, AMessageCutShortOrWithBytesToSpareIsRefused) {
    Bytes bytes = wire::Encode(EventWith(everyType)).value();
    // Tries each shorter length, the empty one included. With the extra byte below, this shows
    // that a message must be used up exactly.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(wire::DecodeClientMessage(std::span(bytes).first(size))) << size;
    }
    bytes.push_back(0);
    EXPECT_FALSE(wire::DecodeClientMessage(bytes));
}

TEST(Wire, FieldsOutOfBoundsAreRefused) {
    const std::pair<const char*, Bytes> cases[]{
        {"unknown message", {14}},
        {"flag of 2", {6, 2}},
        {"view 0", {10, 0}},
        {"view too large", {10, 0xff, 0xff, 0xff, 0x7f}},
        {"endless number", {1, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0}},
        {"unknown receivers", {12, 1, 3, 0}},
        {"more values than bytes", {12, 1, 0, 100, 0, 0}},
        {"unknown value type", {12, 1, 0, 1, 9, 0}},
        {"not a number", {12, 1, 0, 1, 3, 0, 0, 0xc0, 0x7f}},
        {"infinity", {12, 1, 0, 1, 3, 0, 0, 0x80, 0x7f}},
    };
    // A counter-check: it differs from the infinity case in the last byte alone and is accepted.
    // So the bad numbers are refused for their value and not for their layout.
    ASSERT_TRUE(wire::DecodeClientMessage(Bytes{12, 1, 0, 1, 3, 0, 0, 0x80, 0x3f}));
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(wire::DecodeClientMessage(bytes)) << name;
    // ByClient is what a client reports for its own disconnect, so a server may not claim it.
    EXPECT_FALSE(wire::DecodeServerMessage(Bytes{0, static_cast<std::uint8_t>(DisconnectCause::ByClient)}));
}

TEST(Wire, WhatWouldBeRefusedIsNotSent) {
    // One byte too many in a value, then one value too many, then values that are each allowed but
    // too large together.
    EXPECT_FALSE(wire::Encode(EventWith({std::string(wire::maxValueBytes + 1, 'x')})));
    EXPECT_FALSE(wire::Encode(EventWith(NetValues(wire::maxValues + 1, true))));
    EXPECT_FALSE(wire::Encode(EventWith(NetValues(100, Bytes(wire::maxValueBytes)))));
    // Finite, but still beyond what a vector may hold.
    EXPECT_FALSE(wire::Encode(EventWith({glm::vec3(0, 1e30f, 0)})));
    EXPECT_FALSE(wire::Encode(wire::Destroy{-100}));
}

// The server counts on being able to describe any room that it has accepted.
TEST(Wire, TheLargestRoomFitsInAMessage) {
    const std::string longest(wire::maxNameBytes, 'x');
    RoomInfo room{.name = longest, .maxPlayers = wire::maxRoomPlayers, .scene = longest};
    // The highest player id and the longest nickname for everyone, so the size is the worst
    // possible and not a typical one.
    room.players.assign(wire::maxRoomPlayers, {wire::maxPlayerId, longest});
    // A new letter per round gives a new key of full length; a repeated key would not make the
    // room grow.
    for (char letter = 'A'; room.properties.size() < wire::maxProperties; ++letter) {
        room.properties[std::string(wire::maxKeyBytes, letter)] = Bytes(wire::maxValueBytes);
    }
    EXPECT_TRUE(wire::Encode(wire::RoomJoined{room}));
}

TEST(ServerAddress, ReadsHostAndOptionalPort) {
    // Without a port the default is filled in, and ToString() shows it.
    EXPECT_EQ(ServerAddress::Parse("example.org")->ToString(), "example.org:27415");
    EXPECT_EQ(ServerAddress::Parse("10.0.0.1:80")->ToString(), "10.0.0.1:80");
    // No host, an empty port, ports just outside 1 to 65535, a sign, trailing letters, and a
    // second colon. Each must fail as a whole, without falling back to the default port.
    for (const char* bad : {"", ":80", "host:", "host:0", "host:65536", "host:-1", "host:80x", "host:1:2"}) {
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
    }
}

}  // namespace
