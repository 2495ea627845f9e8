#include "engine/rooms/link/UdpLink.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/rooms/wire/Limits.h"

namespace engine {
namespace {

// Two channels, so that a lost reliable message does not hold up the stream.
enum Channel : enet_uint8 { reliableChannel, unreliableChannel, channelCount };

constexpr int socketBufferBytes = 4 * 1024 * 1024;
constexpr std::size_t maxWaitingBytes = 512 * 1024;  // received from one peer, and held for lack of an earlier part
constexpr std::size_t maxBacklog = 8192;             // packets queued for a peer that takes them too slowly
constexpr enet_uint32 unansweredMilliseconds = 15'000;
constexpr double closingSeconds = 3;
constexpr double partingSeconds = 0.25;
constexpr double sweepInterval = 0.5;
constexpr enet_uint32 datagramsPerRound = 256;  // what ENet reads at most in one go
constexpr int maxReadRounds = 32;               // so that a flood cannot keep Receive from returning

std::string HostText(const ENetAddress& address) {
    std::array<char, sizeof "255.255.255.255"> text{};
    enet_address_get_host_ip(&address, text.data(), text.size());
    return text.data();
}

ENetAddress Resolved(const ServerAddress& address) {
    const auto host = address.Resolve();
    if (!host) throw std::runtime_error(fmt::format("the host {} is unknown", address.host));
    return {*host, address.port};
}

class EnetLink final : public UdpLink {
public:
    EnetLink(const ENetAddress* listenAt, int capacity, int perAddress)
        : host(enet_host_create(nullptr, capacity, channelCount, 0, 0), enet_host_destroy), ids(capacity) {
        if (!host) throw std::runtime_error("no UDP socket can be opened");
        if (listenAt) Bind(*listenAt);
        host->maximumPacketSize = listenAt ? wire::maxClientMessageBytes : wire::maxServerMessageBytes;
        host->maximumWaitingData = maxWaitingBytes;
        host->duplicatePeers = perAddress;
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, socketBufferBytes);
        enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, socketBufferBytes);
    }

    ~EnetLink() override {
        const double deadline = Now() + partingSeconds;
        for (const PeerId id : ids) Close(id);
        for (Receive(); !connections.empty() && Now() < deadline; Receive()) Wait(deadline - Now());
    }

    void Connect(const ENetAddress& server) {
        if (ENetPeer* peer = enet_host_connect(host.get(), &server, channelCount, 0)) Adopt(*peer);
    }

    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - madeAt).count();
    }

    std::vector<LinkEvent> Receive() override {
        int rounds = 1;
        while (ReadRound() && rounds < maxReadRounds) ++rounds;
        if (Now() >= nextSweep) Sweep();
        return std::exchange(events, {});
    }

    void Send(std::span<const PeerId> peers, const Bytes& message, Delivery delivery) override {
        const bool isReliable = delivery == Delivery::Reliable;
        const auto flags = isReliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
        if (!packet) throw std::bad_alloc();
        // ENet holds both directions to one size limit, and a server sends larger messages than it takes.
        const std::size_t incomingLimit = std::exchange(host->maximumPacketSize, message.size());
        for (const PeerId id : peers) {
            const auto found = connections.find(id);
            if (found == connections.end()) continue;
            enet_peer_send(found->second.peer, isReliable ? reliableChannel : unreliableChannel, packet);
        }
        host->maximumPacketSize = incomingLimit;
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
    }

    void Flush() override { enet_host_flush(host.get()); }

    void Close(PeerId id) override {
        const auto found = connections.find(id);
        if (found == connections.end() || found->second.closeBy) return;
        ENetPeer& peer = *found->second.peer;
        if (peer.state == ENET_PEER_STATE_CONNECTED) {
            found->second.closeBy = Now() + closingSeconds;
            enet_peer_disconnect_later(&peer, 0);
        } else {
            Abort(peer);
        }
    }

    ServerAddress LocalAddress() const override {
        ENetAddress address{};
        enet_socket_get_address(host->socket, &address);
        return {HostText(address), address.port};
    }

    void Wait(double seconds) override {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(host->socket, &condition, static_cast<enet_uint32>(std::max(seconds, 0.0) * 1000));
    }

private:
    struct Connection {
        ENetPeer* peer = nullptr;
        std::optional<double> closeBy;
    };

    void Bind(const ENetAddress& address) {
        if (enet_socket_bind(host->socket, &address) == 0) return;
        throw std::runtime_error(errno == EADDRINUSE ? "the port is taken by another program" : std::strerror(errno));
    }

    // Reads a batch of datagrams, and tells whether more may be waiting. All its events are taken before the next
    // batch, because ENet forgets what it still holds from a peer when that peer's disconnection comes in.
    bool ReadRound() {
        host->totalReceivedPackets = 0;
        ENetEvent event;
        const bool hasEvent = enet_host_service(host.get(), &event, 0) > 0;
        const bool wasCutShort = hasEvent && event.type != ENET_EVENT_TYPE_RECEIVE;
        if (hasEvent) Translate(event);
        while (enet_host_check_events(host.get(), &event) > 0) Translate(event);
        return wasCutShort || host->totalReceivedPackets >= datagramsPerRound;
    }

    PeerId& IdOf(const ENetPeer& peer) { return ids[peer.incomingPeerID]; }

    void Adopt(ENetPeer& peer) {
        IdOf(peer) = ++lastId;
        connections[lastId] = {&peer};
    }

    void Translate(const ENetEvent& event) {
        ENetPeer& peer = *event.peer;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (IdOf(peer) == 0) Adopt(peer);
            enet_peer_timeout(&peer, 0, unansweredMilliseconds, unansweredMilliseconds);
            // Left alone, ENet answers a rise in latency by dropping unreliable packets.
            peer.packetThrottleDeceleration = 0;
            events.push_back({.kind = LinkEvent::Kind::Opened, .peer = IdOf(peer), .address = HostText(peer.address)});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const ENetPacket& packet = *event.packet;
            events.push_back({.peer = IdOf(peer), .message = Bytes(packet.data, packet.data + packet.dataLength)});
            enet_packet_destroy(event.packet);
        } else {
            Forget(peer);
        }
    }

    void Forget(const ENetPeer& peer) {
        const PeerId id = std::exchange(IdOf(peer), 0);
        if (connections.erase(id) > 0) events.push_back({.kind = LinkEvent::Kind::Closed, .peer = id});
    }

    void Abort(ENetPeer& peer) {
        enet_peer_disconnect_now(&peer, 0);
        Forget(peer);
    }

    // Cuts off the peers that would hold memory for ever: those that never finish closing, and those that fall behind.
    void Sweep() {
        const double now = Now();
        nextSweep = now + sweepInterval;
        std::vector<ENetPeer*> stuck;
        for (const auto& [id, connection] : connections) {
            const bool isOverdue = connection.closeBy && now > *connection.closeBy;
            if (isOverdue || enet_list_size(&connection.peer->outgoingCommands) > maxBacklog) {
                stuck.push_back(connection.peer);
            }
        }
        for (ENetPeer* peer : stuck) Abort(*peer);
    }

    std::chrono::steady_clock::time_point madeAt = std::chrono::steady_clock::now();
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host;
    std::vector<PeerId> ids;  // by ENet's slot; 0 for a free one
    std::map<PeerId, Connection> connections;
    std::vector<LinkEvent> events;
    PeerId lastId = 0;
    double nextSweep = 0;
};

}  // namespace

std::unique_ptr<UdpLink> UdpLink::Listen(const ServerAddress& address, int connections, int connectionsPerAddress) {
    const ENetAddress local = Resolved(address);
    return std::make_unique<EnetLink>(&local, connections, connectionsPerAddress);
}

std::unique_ptr<UdpLink> UdpLink::Dial(const ServerAddress& server, int connections) {
    const ENetAddress remote = Resolved(server);
    // With every slot taken by our own connections, nobody can connect to us.
    auto link = std::make_unique<EnetLink>(nullptr, connections, 0);
    for (int count = 0; count < connections; ++count) link->Connect(remote);
    return link;
}

}  // namespace engine
