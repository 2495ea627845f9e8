#pragma once

#include <deque>
#include <limits>
#include <memory>

#include "engine/rooms/link/Link.h"
#include "engine/rooms/wire/Messages.h"

namespace engine {

class EmbeddedServer;

// A client's one connection to a server, from hello to goodbye. It keeps the connection alive and the server's time,
// notices when the server is gone, and queues all other messages for its owner.
class ServerConnection {
public:
    static constexpr double pingInterval = 1;
    static constexpr double patienceSeconds = 7;  // with a question unanswered

    // Without a link it runs a server of its own.
    ServerConnection(std::unique_ptr<Link> link, wire::Hello hello);
    ~ServerConnection();

    // Once a frame, with the frame's real length.
    void Receive(double frameSeconds);
    std::optional<wire::ServerMessage> NextMessage();

    // Logs an error and gives false for a message that breaks the protocol's limits.
    bool Send(wire::ClientMessage message, Delivery delivery = Delivery::Reliable);
    void Flush() { link->Flush(); }

    // Stops talking. What was sent is still delivered, as long as Receive is called until IsClosed.
    void End(DisconnectCause cause);
    std::optional<DisconnectCause> EndCause() const { return endCause; }
    bool IsClosed() const { return isClosed; }

    double RoundTrip() const { return roundTrip; }
    double ServerTime() const { return link->Now() + serverTimeOffset; }

private:
    void Handle(const LinkEvent& event);
    void Accept(wire::ServerMessage message);
    void PingIfDue();
    void SetClock(const wire::Pong& pong);

    std::unique_ptr<EmbeddedServer> ownServer;
    std::unique_ptr<Link> link;
    wire::Hello hello;
    std::optional<PeerId> server;  // once the link is open
    bool isWelcomed = false;
    bool isClosed = false;
    std::optional<DisconnectCause> endCause;
    std::deque<wire::ServerMessage> inbox;
    std::optional<double> waitingSince = 0;
    double nextPing = 0;
    double roundTrip = 0;
    double bestRoundTrip = std::numeric_limits<double>::infinity();
    double serverTimeOffset = 0;
};

}  // namespace engine
