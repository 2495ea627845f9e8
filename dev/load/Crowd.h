#pragma once

#include <map>

#include "engine/rooms/link/UdpLink.h"
#include "engine/rooms/wire/Messages.h"

// Players who fill some rooms of a server and stream what a running hero streams. Each has a connection of its own;
// they share a socket and a thread.
class Crowd {
public:
    static constexpr int roomSize = 8;
    static constexpr double streamRate = 16;

    struct Tally {
        std::size_t expected = 0;
        std::vector<float> delays;  // seconds from sender to receiver, for each message that arrived
    };

    Crowd(const engine::ServerAddress& server, int firstRoom, int roomCount);

    // Each throws std::runtime_error if a player is turned away or loses its connection.
    void FillRooms();
    Tally Stream(double seconds);

private:
    struct Player {
        engine::PeerId peer = 0;
        int room = 0;
        engine::ViewId hero = 0;  // 0 until it is in its room
    };

    void Pump();
    void Greet(engine::PeerId peer);
    void Handle(Player& player, const engine::wire::ServerMessage& message);
    void EnterRoom(Player& player, const engine::RoomInfo& room);
    void SendState(const Player& player);
    void Send(const Player& player, engine::wire::ClientMessage message, engine::Delivery delivery = {});

    std::unique_ptr<engine::UdpLink> link;
    int firstRoom;
    std::size_t size;
    std::vector<Player> players;  // a room's players stand together, its creator first
    std::map<engine::PeerId, std::size_t> places;
    std::size_t seated = 0;
    std::size_t pingsSent = 0;
    double streamStart = 0;
    Tally tally;
};
