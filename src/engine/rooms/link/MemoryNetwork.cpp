/*
 * Simulates connections between links in one process, with delay, jitter and loss. The ends share
 * a Medium, which holds the clock, the random numbers and the current listener. A send draws its
 * arrival time at once and files the event in the other end's inbox, where it stays until Advance
 * has moved the clock that far and Receive is called. Destroying an end unhooks it from the ends
 * it was connected to.
 */
#include "engine/rooms/link/MemoryNetwork.h"

#include <algorithm>
#include <map>
#include <random>

namespace engine {

struct MemoryNetwork::Medium {
    NetworkConditions conditions;
    // The standard fixes this generator's output, so a seed gives the same draws with every
    // library.
    std::mt19937 random;
    double now = 0;
    PeerId lastPeer = 0;
    End* listener = nullptr;
    Traffic sentByListener;

    // Not a standard distribution: those differ between libraries.
    double Draw() { return static_cast<double>(random()) / (static_cast<double>(std::mt19937::max()) + 1); }
    double DrawDelay() { return conditions.latency + conditions.jitter * Draw(); }
    bool DrawLoss() { return Draw() < conditions.loss; }
};

class MemoryNetwork::End final : public Link {
public:
    // madeAt reads the medium member, not the emptied parameter, so medium must stay declared
    // before madeAt.
    explicit End(std::shared_ptr<Medium> shared) : medium(std::move(shared)), madeAt(medium->now) {}

    ~End() override {
        // A later Listen may have put another end in this place, which must then stay.
        if (medium->listener == this) medium->listener = nullptr;
        // The other ends hold raw pointers to this one, so their routes go too. They get no Closed
        // event.
        for (const auto& [peer, route] : routes) route.other->routes.erase(peer);
    }

    void Dial(const std::string& fromAddress) {
        const PeerId peer = ++medium->lastPeer;
        End* listener = medium->listener;
        if (!listener) {
            inbox.emplace(medium->now, LinkEvent{.kind = LinkEvent::Kind::Closed, .peer = peer});
            return;
        }
        // Both ends know the connection by the same id. This event goes to the listener, the next
        // to the caller, each with its own delay.
        PostReliably(routes[peer] = {listener},
                     {.kind = LinkEvent::Kind::Opened, .peer = peer, .address = fromAddress});
        PostReliably(listener->routes[peer] = {this}, {.kind = LinkEvent::Kind::Opened, .peer = peer});
    }

    double Now() const override { return medium->now - madeAt; }

    std::vector<LinkEvent> Receive() override {
        std::vector<LinkEvent> events;
        while (!inbox.empty() && inbox.begin()->first <= medium->now) {
            events.push_back(std::move(inbox.extract(inbox.begin()).mapped()));
        }
        return events;
    }

    void Send(std::span<const PeerId> peers, const Bytes& message, Delivery delivery) override {
        for (const PeerId peer : peers) {
            const auto route = routes.find(peer);
            if (route == routes.end()) continue;
            // Counted once for each connected recipient and before any loss: 100 bytes to three
            // peers add 3 messages and 300 bytes.
            if (medium->listener == this) {
                ++medium->sentByListener.messages;
                medium->sentByListener.bytes += message.size();
            }
            if (delivery == Delivery::Reliable) {
                PostReliably(route->second, {.peer = peer, .message = message});
            } else {
                PostUnreliably(route->second, {.peer = peer, .message = message});
            }
        }
    }

    void Flush() override {}

    void Close(PeerId peer) override {
        const LinkEvent closed{.kind = LinkEvent::Kind::Closed, .peer = peer};
        inbox.emplace(medium->now, closed);
        const auto route = routes.find(peer);
        if (route == routes.end()) return;
        // Posted while the route still exists, because its last arrival time keeps Closed behind
        // the reliable messages sent before it.
        PostReliably(route->second, closed);
        route->second.other->routes.erase(peer);
        routes.erase(route);
    }

private:
    struct Route {
        End* other = nullptr;
        double lastReliableArrival = 0;
        double lastUnreliableArrival = 0;
    };

    void PostReliably(Route& route, LinkEvent event) {
        double arrival = medium->now + medium->DrawDelay();
        // With a latency of 0.1 and no jitter, a message sent at 1.0 and lost arrives at 1.3. One
        // sent at 1.05 would arrive at 1.15, but is held until 1.3 to keep the order.
        if (medium->DrawLoss()) arrival += medium->DrawDelay() + medium->DrawDelay();
        route.lastReliableArrival = std::max(route.lastReliableArrival, arrival);
        route.other->inbox.emplace(route.lastReliableArrival, std::move(event));
    }

    // A message that would overtake an earlier one is held back to the same arrival time, not
    // dropped. Reliable messages have a separate time, so neither kind delays the other.
    void PostUnreliably(Route& route, LinkEvent event) {
        if (medium->DrawLoss()) return;
        route.lastUnreliableArrival = std::max(route.lastUnreliableArrival, medium->now + medium->DrawDelay());
        route.other->inbox.emplace(route.lastUnreliableArrival, std::move(event));
    }

    std::shared_ptr<Medium> medium;
    double madeAt;
    std::map<PeerId, Route> routes;
    std::multimap<double, LinkEvent> inbox;  // by time of arrival; equal times keep their order
};

MemoryNetwork::MemoryNetwork(const NetworkConditions& conditions) : medium(std::make_shared<Medium>()) {
    medium->conditions = conditions;
    medium->random.seed(conditions.seed);
}

std::unique_ptr<Link> MemoryNetwork::Listen() {
    auto end = std::make_unique<End>(medium);
    medium->listener = end.get();
    return end;
}

std::unique_ptr<Link> MemoryNetwork::Dial(const std::string& fromAddress) {
    auto end = std::make_unique<End>(medium);
    end->Dial(fromAddress);
    return end;
}

void MemoryNetwork::Advance(double seconds) { medium->now += seconds; }

MemoryNetwork::Traffic MemoryNetwork::SentByListener() const { return medium->sentByListener; }

}  // namespace engine
