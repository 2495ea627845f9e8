#pragma once

#include <functional>
#include <list>
#include <map>

#include "engine/rooms/server/RateLimit.h"
#include "engine/rooms/server/Room.h"

namespace engine {

struct ServerSettings {
    std::string region = "local";
    int maxPlayers = 2000;
    int maxPerAddress = 16;
    std::function<void(const std::string& line)> log;
};

// The room server, over any link: it admits clients, matches them into rooms and hands each room its members'
// messages. It knows nothing of the game and trusts no client. Its time is the link's.
class RoomServer {
public:
    static constexpr double helloSeconds = 5;     // from connecting to saying hello
    static constexpr double joinSeconds = 60;     // from connecting to being in a room
    static constexpr double silenceSeconds = 10;  // between two messages
    static constexpr double messagesPerSecond = 1000;
    static constexpr double bytesPerSecond = 64 * 1024;

    explicit RoomServer(Link& link, ServerSettings settings = {});

    // Handles all that has arrived, and drops those whose time is up.
    void Update();

    // Says goodbye to everyone.
    void Shutdown();

    int ClientCount() const { return static_cast<int>(clients.size()); }
    int RoomCount() const { return static_cast<int>(rooms.size()); }

private:
    struct Client {
        PeerId peer = 0;
        std::string address;
        double connectedAt = 0;
        double heardAt = 0;
        RateLimit messages{messagesPerSecond};
        RateLimit bytes{bytesPerSecond};
        std::optional<wire::Hello> hello;
        Room* room = nullptr;
        PlayerId player = noPlayer;
    };

    void Admit(PeerId peer, const std::string& address);
    void Receive(Client& client, const Bytes& bytes);
    void DropIdleClients();
    void Drop(Client& client, DisconnectCause cause, std::string_view reason);
    void Forget(Client& client);

    void Handle(Client& client, wire::Hello hello);
    void Handle(Client& client, wire::Ping ping);
    void Handle(Client& client, wire::JoinLobby request);
    void Handle(Client& client, wire::JoinRandomRoom request);
    void Handle(Client& client, wire::CreateRoom request);
    template <class RoomMessage>
    void Handle(Client& client, RoomMessage message);

    static void RequireOutsideRooms(const Client& client);
    static void Seat(Client& client, Room& room);
    void Send(const Client& client, wire::ServerMessage message);
    void Log(const std::string& line) const;

    Link& link;
    ServerSettings settings;
    std::map<PeerId, Client> clients;
    std::map<std::string, int> clientsByAddress;
    std::list<Room> rooms;  // oldest first
    std::uint64_t roomsOpened = 0;
    double now = 0;
    double nextIdleCheck = 0;
};

}  // namespace engine
