#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/rooms/wire/NetValue.h"

namespace engine {

// Names one connection of a link. A link never gives the same id out twice.
using PeerId = std::uint64_t;

enum class Delivery {
    Reliable,    // once, and in order
    Unreliable,  // may be lost, but never arrives after a later unreliable message
};

struct LinkEvent {
    enum class Kind { Opened, Received, Closed };

    Kind kind = Kind::Received;
    PeerId peer = 0;
    Bytes message;        // of Received
    std::string address;  // of Opened: the other end's host
};

// One end of any number of connections that carry whole messages. A server listens on one; a client has one with a
// single connection. Nothing blocks.
class Link {
public:
    virtual ~Link() = default;

    // Seconds since the link was made, on the clock that its messages travel by.
    virtual double Now() const = 0;

    // What has happened since the last call. A connection that could not be made is Closed without having Opened.
    virtual std::vector<LinkEvent> Receive() = 0;

    // Peers that have gone are skipped. The message may wait for the next Flush.
    virtual void Send(std::span<const PeerId> peers, const Bytes& message, Delivery delivery) = 0;
    virtual void Flush() = 0;

    // Delivers the reliable messages sent so far, then ends the connection. Both ends get a Closed event.
    virtual void Close(PeerId peer) = 0;

    void SendTo(PeerId peer, const Bytes& message, Delivery delivery = Delivery::Reliable) {
        Send({&peer, 1}, message, delivery);
    }
};

}  // namespace engine
