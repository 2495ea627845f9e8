#pragma once

#include "engine/rooms/link/MemoryNetwork.h"
#include "engine/rooms/server/RoomServer.h"

namespace engine {

// A room server inside the process, on a network in memory. It runs only when it is stepped.
class EmbeddedServer {
public:
    explicit EmbeddedServer(const NetworkConditions& conditions = {}, ServerSettings settings = {})
        : network(conditions), listener(network.Listen()), server(*listener, std::move(settings)) {}

    void Step(double seconds) {
        network.Advance(seconds);
        server.Update();
    }

    MemoryNetwork& Network() { return network; }
    RoomServer& Server() { return server; }

private:
    MemoryNetwork network;
    std::unique_ptr<Link> listener;
    RoomServer server;
};

}  // namespace engine
