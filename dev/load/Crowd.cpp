/*
 * Plays many players over one UDP link on one thread and measures how long their messages take to
 * reach the others in the room. FillRooms and Stream both work by calling Pump, which sends the
 * pings that are due, flushes, and passes each event to Greet or Handle. Players are numbered in
 * the order their connections open, and that number decides their room and which of them creates
 * it. FillRooms has to finish before Stream, which indexes players up to the full size and sends
 * states for the heroes that EnterRoom has set up.
 */
#include "Crowd.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/rooms/wire/Limits.h"

using namespace engine;

namespace {

constexpr const char* roomKey = "room";
constexpr double pingInterval = 1;
constexpr std::chrono::milliseconds pauseBetweenPumps{1};
constexpr double fillSeconds = 30;
constexpr double stragglerSeconds = 0.5;

}  // namespace

Crowd::Crowd(const ServerAddress& server, int firstRoom, int roomCount)
    : link(UdpLink::Dial(server, roomCount * roomSize)), firstRoom(firstRoom), size(roomCount * roomSize) {}

void Crowd::FillRooms() {
    while (seated < size) {
        if (link->Now() > fillSeconds) throw std::runtime_error("the rooms did not fill");
        Pump();
    }
}

Crowd::Tally Crowd::Stream(double seconds) {
    // Real players do not tick together: each gets a moment of its own within the tick.
    std::vector<std::size_t> order(size);
    std::iota(order.begin(), order.end(), 0);
    // The seed is the crowd's first room, so crowds that start at different rooms get different
    // orders, and each can be repeated.
    std::ranges::shuffle(order, std::mt19937(firstRoom));

    const double sendsPerSecond = streamRate * static_cast<double>(size);
    std::size_t sent = 0;
    streamStart = link->Now();
    for (double elapsed = 0; elapsed < seconds + stragglerSeconds; elapsed = link->Now() - streamStart) {
        // Sends follow the clock, not the count of loops, so a slow Pump is made up for in the
        // next round. With 672 players at 16 a second, 5376 states are due after half a second.
        // The cap at seconds stops the sending, while the loop runs on for stragglerSeconds to
        // collect late arrivals.
        const auto due = static_cast<std::size_t>(std::min(elapsed, seconds) * sendsPerSecond);
        for (; sent < due; ++sent) SendState(players[order[sent % size]]);
        Pump();
    }
    // Each state should reach everyone in the room but its sender, so one send counts as seven
    // expected messages.
    tally.expected = sent * (roomSize - 1);
    return std::move(tally);
}

void Crowd::Pump() {
    const auto pingsDue = static_cast<std::size_t>(link->Now() / pingInterval * static_cast<double>(size));
    // This spreads the pings evenly, one for each player in every pingInterval. The count also
    // moves on for places whose connection has not opened yet, so their missed turns do not pile
    // up into a burst.
    for (; pingsSent < pingsDue; ++pingsSent) {
        if (pingsSent % size < players.size()) Send(players[pingsSent % size], wire::Ping{});
    }
    link->Flush();
    // Not a wait on the socket: on loopback the server would pay for waking us, as it never does for a real player.
    std::this_thread::sleep_for(pauseBetweenPumps);
    for (const LinkEvent& event : link->Receive()) {
        switch (event.kind) {
            case LinkEvent::Kind::Opened: Greet(event.peer); break;
            case LinkEvent::Kind::Received:
                Handle(players[places.at(event.peer)], wire::DecodeServerMessage(event.message).value());
                break;
            case LinkEvent::Kind::Closed: throw std::runtime_error("a player lost its connection");
        }
    }
}

void Crowd::Greet(PeerId peer) {
    // The place is the count before the push, so it is the index of the new entry. In a crowd
    // whose firstRoom is 84, place 19 goes to room 84 + 19 / 8 = 86, and as 19 % 8 is 3 it joins
    // and does not create.
    const std::size_t place = places[peer] = players.size();
    players.push_back({.peer = peer, .room = firstRoom + static_cast<int>(place / roomSize)});
    const Player& player = players.back();
    const RoomProperties label{{roomKey, player.room}};
    Send(player, wire::Hello{wire::protocolVersion, "load", "player"});
    if (place % roomSize == 0) {
        Send(player, wire::CreateRoom{{.maxPlayers = roomSize, .properties = label, .listedProperties = {roomKey}}});
    } else {
        Send(player, wire::JoinRandomRoom{label});
    }
}

void Crowd::Handle(Player& player, const wire::ServerMessage& message) {
    if (const auto* stream = std::get_if<wire::Relayed<wire::Stream>>(&message)) {
        // This reads back the float that SendState put second in the movement section. Sender and
        // receiver share this crowd's clock and streamStart, so the difference needs no clock
        // correction.
        const float sentAt = std::get<float>(stream->message.views.at(0).sections.at(0).at(1));
        tally.delays.push_back(static_cast<float>(link->Now() - streamStart) - sentAt);
    } else if (const auto* joined = std::get_if<wire::RoomJoined>(&message)) {
        EnterRoom(player, joined->room);
    } else if (std::holds_alternative<wire::JoinRandomFailed>(message)) {
        Send(player, wire::JoinRandomRoom{{{roomKey, player.room}}});  // it was quicker than the room's creator
    } else if (const auto* goodbye = std::get_if<wire::Goodbye>(&message)) {
        throw std::runtime_error(std::string(Describe(goodbye->cause)));
    }
}

void Crowd::EnterRoom(Player& player, const RoomInfo& room) {
    // The newcomer is taken to be the last in the room's list. Its view number comes from its
    // player id, in a block of viewsPerCreator, so players with different ids get different
    // heroes.
    player.hero = room.players.back().id * viewsPerCreator + 1;
    Send(player, wire::Instantiate{.view = player.hero, .templatePath = "Units/Samnite", .data = {0}});
    ++seated;
}

void Crowd::SendState(const Player& player) {
    // The time of sending rides in the place of the heading.
    const NetValues movement{glm::vec3(1, 0, 1), static_cast<float>(link->Now() - streamStart), false};
    const NetValues animation{1};
    const wire::ViewState state{player.hero, {movement, animation}};
    // A lost state is not sent again, so loss shows as fewer delays than expected and not as one
    // long delay.
    Send(player, wire::Stream{wire::ToMilliseconds(link->Now()), {state}}, Delivery::Unreliable);
}

void Crowd::Send(const Player& player, wire::ClientMessage message, Delivery delivery) {
    link->SendTo(player.peer, wire::Encode(std::move(message)).value(), delivery);
}
