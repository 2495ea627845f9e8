#pragma once

#include <memory>

#include "engine/rooms/link/Link.h"
#include "engine/rooms/link/ServerAddress.h"

namespace engine {

// A link over one UDP socket. Making one throws std::runtime_error, with a reason fit to show, if there is no socket
// to be had. Destroying one closes its connections, and waits a moment for what they still have to deliver.
class UdpLink : public Link {
public:
    static constexpr int maxConnections = 4095;

    // Port 0 takes a free one. Callers beyond either limit get no answer.
    static std::unique_ptr<UdpLink> Listen(const ServerAddress& address, int connections, int connectionsPerAddress);

    // Opens that many connections to one server. A host that does not resolve throws as well.
    static std::unique_ptr<UdpLink> Dial(const ServerAddress& server, int connections = 1);

    virtual ServerAddress LocalAddress() const = 0;

    // Sleeps until there is something to receive, at most that long.
    virtual void Wait(double seconds) = 0;
};

}  // namespace engine
