/*
 * Turns the events of a link into a queue of messages and one cause of ending. Each Receive moves
 * a server of our own along, pings if due, handles what the link brings and then checks the
 * patience; the owner drains the queue with NextMessage. Pings and pongs also keep the estimate of
 * the server's time.
 */
#include "engine/rooms/client/ServerConnection.h"

#include <algorithm>

#include "engine/rooms/server/EmbeddedServer.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

// Far more than a room can have to tell a joiner.
constexpr std::size_t maxQueuedMessages = 16 * 1024;

// A server of our own stalls when we do, and must not take that for our silence.
constexpr double longestOwnServerStep = 1;

}  // namespace

ServerConnection::ServerConnection(std::unique_ptr<Link> toServer, wire::Hello hello)
    : link(std::move(toServer)), hello(std::move(hello)) {
    if (link) return;
    ownServer = std::make_unique<EmbeddedServer>(
        NetworkConditions{}, ServerSettings{.log = [](const std::string& line) { LogInfo("[Rooms] " + line); }});
    // The link comes from our own server's network; ownServer is declared before link and so is
    // destroyed after it.
    link = ownServer->Network().Dial();
}

ServerConnection::~ServerConnection() { End(DisconnectCause::ByClient); }

void ServerConnection::Receive(double frameSeconds) {
    if (ownServer) ownServer->Network().Advance(std::min(frameSeconds, longestOwnServerStep));
    PingIfDue();
    if (ownServer) ownServer->Server().Update();
    for (const LinkEvent& event : link->Receive()) Handle(event);
    // Checked after the events, so an answer that came during a long frame still counts. A ping
    // sent at 10 and unanswered ends the connection once the link's time is past 17.
    if (waitingSince && link->Now() - *waitingSince > patienceSeconds) {
        End(isWelcomed ? DisconnectCause::TimedOut : DisconnectCause::ServerUnreachable);
    }
}

std::optional<wire::ServerMessage> ServerConnection::NextMessage() {
    if (inbox.empty()) return std::nullopt;
    wire::ServerMessage message = std::move(inbox.front());
    inbox.pop_front();
    return message;
}

bool ServerConnection::Send(wire::ClientMessage message, Delivery delivery) {
    if (!server || endCause) return false;
    const auto bytes = wire::Encode(std::move(message));
    if (!bytes) {
        LogError("[Rooms] A message was not sent: it is too long, or holds a number out of range");
        return false;
    }
    link->SendTo(*server, *bytes, delivery);
    return true;
}

void ServerConnection::End(DisconnectCause cause) {
    // The first cause stands; a Closed event that follows our own End does not replace it.
    if (endCause) return;
    endCause = cause;
    if (server) {
        // isClosed waits for the link's Closed event, which is why the owner must go on calling
        // Receive.
        link->Close(*server);
    } else {
        isClosed = true;
    }
}

void ServerConnection::Handle(const LinkEvent& event) {
    if (event.kind == LinkEvent::Kind::Closed) {
        End(server ? DisconnectCause::ServerClosed : DisconnectCause::ServerUnreachable);
        isClosed = true;
    } else if (event.kind == LinkEvent::Kind::Opened) {
        server = event.peer;
        // Send refuses while server is unset, so it is set first.
        Send(hello);
    } else if (auto message = wire::DecodeServerMessage(event.message)) {
        if (!endCause) Accept(std::move(*message));
    } else {
        LogWarning("[Rooms] Dropped a malformed message from the server");
    }
}

void ServerConnection::Accept(wire::ServerMessage message) {
    if (const auto* welcome = std::get_if<wire::Welcome>(&message); welcome && !isWelcomed) {
        isWelcomed = true;
        // A first estimate that leaves out the travel time; SetClock replaces it at the first
        // pong.
        serverTimeOffset = wire::ToSeconds(welcome->serverTime) - link->Now();
    }
    // Once welcomed, any message counts as an answer, not just a pong.
    if (isWelcomed) waitingSince.reset();

    if (const auto* goodbye = std::get_if<wire::Goodbye>(&message)) {
        End(goodbye->cause);
    } else if (const auto* pong = std::get_if<wire::Pong>(&message)) {
        SetClock(*pong);
    } else if (inbox.size() < maxQueuedMessages) {
        inbox.push_back(std::move(message));
    } else {
        End(DisconnectCause::TimedOut);
    }
}

void ServerConnection::PingIfDue() {
    const double now = link->Now();
    if (!isWelcomed || now < nextPing) return;
    nextPing = now + pingInterval;
    // Keeps the time of the oldest unanswered ping; taking each new one would start the patience
    // afresh every second, and it would never run out.
    if (!waitingSince) waitingSince = now;
    Send(wire::Ping{wire::ToMilliseconds(now)});
    // At once, or a long frame would count against the server.
    Flush();
}

void ServerConnection::SetClock(const wire::Pong& pong) {
    roundTrip = std::clamp(link->Now() - wire::ToSeconds(pong.clientTime), 0.0, patienceSeconds);
    // The quickest exchange says most about the clocks, and keeping to it keeps the server's time steady.
    if (roundTrip >= bestRoundTrip) return;
    bestRoundTrip = roundTrip;
    // Half the round trip is taken as the way back: a pong saying 100.0 after a round trip of 0.2,
    // read at link time 50, gives an offset of 50.1.
    serverTimeOffset = wire::ToSeconds(pong.serverTime) + roundTrip / 2 - link->Now();
}

}  // namespace engine
