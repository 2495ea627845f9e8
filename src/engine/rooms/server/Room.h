#pragma once

#include <set>
#include <stdexcept>

#include "engine/rooms/link/Link.h"
#include "engine/rooms/wire/Messages.h"

namespace engine {

// Thrown at a message that an honest client cannot have sent, before any of it is applied. Its text ends the log line
// "dropped <address>: ".
class ProtocolViolation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One room on the server: its members, its state, and the history that a later joiner is given. It checks what the
// members send and passes it on.
class Room {
public:
    static constexpr std::size_t maxHistoryBytes = 128 * 1024;
    static constexpr std::size_t maxHistoryMessages = 2048;

    Room(Link& link, std::string name, std::string gameVersion, const RoomOptions& options);

    const RoomInfo& Info() const { return info; }

    // Whether a random join with this filter may land here.
    bool Admits(const std::string& clientVersion, const RoomProperties& filter) const;

    PlayerId Add(PeerId peer, const std::string& nickname);
    void Remove(PlayerId player);

    void Handle(PlayerId sender, wire::SetProperties message);
    void Handle(PlayerId sender, wire::SetOpen message);
    void Handle(PlayerId sender, wire::SetVisible message);
    void Handle(PlayerId sender, wire::SetScene message);
    void Handle(PlayerId sender, wire::Instantiate message);
    void Handle(PlayerId sender, wire::Destroy message);
    void Handle(PlayerId sender, wire::Call message);
    void Handle(PlayerId sender, wire::RaiseEvent message);
    void Handle(PlayerId sender, wire::Stream message);

private:
    struct HistoryEntry {
        ViewId view;
        Bytes message;
    };

    void SendToAll(const Bytes& message) { link.Send(peers, message, Delivery::Reliable); }
    void SendToOthers(PlayerId sender, const Bytes& message, Delivery delivery = Delivery::Reliable);
    void Remember(ViewId view, const Bytes& message);
    void DestroyObject(PlayerId sender, ViewId view);
    void RequireControl(PlayerId sender, ViewId view) const;

    Link& link;
    std::string gameVersion;
    std::vector<std::string> listedProperties;
    bool keepsLeaversObjects;
    RoomInfo info;
    std::vector<PeerId> peers;  // of info.players, in the same order
    PlayerId lastPlayer = noPlayer;
    std::set<ViewId> objects;
    std::vector<HistoryEntry> history;  // the instantiations and buffered calls of the living objects
    std::size_t historyBytes = 0;
};

}  // namespace engine
