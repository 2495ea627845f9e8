/*
 * Turns a member's message into a change of room state and a relay stamped with its sender. Handle
 * overloads that restrict a message do so through Require, whose exception leaves the room to the
 * caller. Objects and history belong together: instantiations and buffered calls are remembered,
 * replayed by Add to a newcomer, and removed by DestroyObject. A member has the same place in
 * peers as in info.players, so Add and Remove must change both.
 */
#include "engine/rooms/server/Room.h"

#include <algorithm>
#include <array>

#include "engine/rooms/wire/Limits.h"

namespace engine {
namespace {

// How far a member's idea of the server's clock is believed.
constexpr wire::Milliseconds maxClockError = 1000;

void Require(bool condition, const char* offence) {
    if (!condition) throw ProtocolViolation(offence);
}

// What was within the limits coming in is within them going out.
Bytes Encoded(wire::ServerMessage message) { return wire::Encode(std::move(message)).value(); }

// The message is moved away here, so a handler copies out the fields it needs later before calling
// this.
template <class Message>
Bytes Stamped(PlayerId sender, Message message, bool isController = false) {
    return Encoded(wire::Relayed<Message>{{sender, isController}, std::move(message)});
}

}  // namespace

Room::Room(Link& link, std::string name, std::string gameVersion, const RoomOptions& options)
    : link(link),
      gameVersion(std::move(gameVersion)),
      listedProperties(options.listedProperties),
      keepsLeaversObjects(options.keepsLeaversObjects),
      info{.name = std::move(name),
           .maxPlayers = options.maxPlayers,
           .isOpen = options.isOpen,
           .isVisible = options.isVisible,
           .properties = options.properties} {}

bool Room::Admits(const std::string& clientVersion, const RoomProperties& filter) const {
    // Player ids are not reused, so a room that has given out the last one admits nobody, even
    // with free places.
    const bool hasPlace = info.PlayerCount() < info.maxPlayers && lastPlayer < wire::maxPlayerId;
    if (!info.isOpen || !info.isVisible || !hasPlace || clientVersion != gameVersion) return false;
    // A wanted property must be equal and also listed: a room with mode 2 that does not list mode
    // fails a filter for mode 2. An empty filter fits.
    return std::ranges::all_of(filter, [this](const auto& wanted) {
        const auto found = info.properties.find(wanted.first);
        return found != info.properties.end() && found->second == wanted.second &&
               std::ranges::count(listedProperties, wanted.first) > 0;
    });
}

// The others are told before the newcomer is in peers, so it gets no PlayerEntered about itself.
// It first receives the room with itself included, then the history from the oldest entry, so that
// an object is made before its buffered calls arrive.
PlayerId Room::Add(PeerId peer, const std::string& nickname) {
    const RoomPlayer player{++lastPlayer, nickname};
    SendToAll(Encoded(wire::PlayerEntered{player}));
    info.players.push_back(player);
    peers.push_back(peer);
    link.SendTo(peer, Encoded(wire::RoomJoined{info}));
    for (const HistoryEntry& entry : history) link.SendTo(peer, entry.message);
    return player.id;
}

void Room::Remove(PlayerId player) {
    // The player must be a member, as the result is erased without a check.
    const auto place = std::ranges::find(info.players, player, &RoomPlayer::id);
    // Done first, because erasing the player invalidates place.
    peers.erase(peers.begin() + (place - info.players.begin()));
    info.players.erase(place);
    if (!keepsLeaversObjects) {
        // Loops over a copy, because DestroyObject erases from objects. The leaver is already off
        // the list, so everyone still here is told.
        for (const ViewId view : std::set(objects)) {
            if (CreatorOf(view) == player) DestroyObject(player, view);
        }
    }
    SendToAll(Encoded(wire::PlayerLeft{player}));
}

void Room::Handle(PlayerId sender, wire::SetProperties message) {
    Require(info.MergeProperties(message.changes), "it set too many room properties");
    SendToAll(Stamped(sender, std::move(message)));
}

void Room::Handle(PlayerId sender, wire::SetOpen message) {
    info.isOpen = message.isOpen;
    SendToAll(Stamped(sender, message));
}

void Room::Handle(PlayerId sender, wire::SetVisible message) {
    info.isVisible = message.isVisible;
    SendToAll(Stamped(sender, message));
}

void Room::Handle(PlayerId sender, wire::SetScene message) {
    Require(sender == info.Master(), "it set the scene without being master");
    info.scene = message.scene;
    SendToOthers(sender, Stamped(sender, std::move(message)));
}

void Room::Handle(PlayerId sender, wire::Instantiate message) {
    const ViewId view = message.view;
    const bool isRoomObject = CreatorOf(view) == noPlayer;
    // An object without a creator belongs to the room, and only the master may make it. Any other
    // must carry its sender's own id.
    Require(sender == (isRoomObject ? info.Master() : CreatorOf(view)), "it made an object in another's name");
    Require(!objects.contains(view), "it used a view id twice");
    Require(objects.size() < wire::maxRoomObjects, "it made too many objects");
    const Bytes relayed = Stamped(sender, std::move(message));
    // This throws if the buffer is full, so it comes before the insertion: a refused object is
    // never listed.
    Remember(view, relayed);
    objects.insert(view);
    SendToOthers(sender, relayed);
}

void Room::Handle(PlayerId sender, wire::Destroy message) {
    // An object that is already gone is no offence, since two requests to destroy it can cross.
    if (!objects.contains(message.view)) return;
    RequireControl(sender, message.view);
    DestroyObject(sender, message.view);
}

void Room::Handle(PlayerId sender, wire::Call message) {
    const ViewId view = message.view;
    const CallTarget target = message.target;
    // The object may have been destroyed while the call was on its way.
    if (!objects.contains(view)) return;
    // The server works out the controller mark itself, as things stand when the call is relayed.
    const Bytes relayed = Stamped(sender, std::move(message), info.ControllerOf(view) == sender);
    if (target == CallTarget::OthersBuffered) {
        RequireControl(sender, view);
        Remember(view, relayed);
    }
    // Ids count up from noPlayer, so it matches no member and the caller gets its own call back
    // too.
    SendToOthers(target == CallTarget::All ? noPlayer : sender, relayed);
}

void Room::Handle(PlayerId sender, wire::RaiseEvent message) {
    const EventReceivers receivers = message.receivers;
    const Bytes relayed = Stamped(sender, std::move(message));
    switch (receivers) {
        case EventReceivers::All: return SendToAll(relayed);
        case EventReceivers::Others: return SendToOthers(sender, relayed);
        // Members are added at the back, so the front is the one who has been here longest.
        case EventReceivers::Master: return link.SendTo(peers.front(), relayed);
    }
}

void Room::Handle(PlayerId sender, wire::Stream message) {
    // The stream can overtake an object's instantiation, or lag behind its destruction.
    std::erase_if(message.views, [this](const wire::ViewState& state) { return !objects.contains(state.view); });
    // Only living objects are left by now. A single one that the sender does not control condemns
    // the whole message.
    for (const wire::ViewState& state : message.views) RequireControl(sender, state.view);
    if (message.views.empty() || peers.size() == 1) return;

    const wire::Milliseconds now = wire::ToMilliseconds(link.Now());
    // At a server time of 5000, a claimed 9000 becomes 6000 and a claimed 1000 becomes 4000.
    message.sentAt = std::clamp(message.sentAt, now - maxClockError, now + maxClockError);
    SendToOthers(sender, Stamped(sender, std::move(message)), Delivery::Unreliable);
}

void Room::SendToOthers(PlayerId sender, const Bytes& message, Delivery delivery) {
    // Large enough because CreateRoom refuses a greater maxPlayers and Admits stops at that
    // number.
    std::array<PeerId, wire::maxRoomPlayers> others{};
    std::size_t count = 0;
    for (std::size_t place = 0; place < peers.size(); ++place) {
        if (info.players[place].id != sender) others[count++] = peers[place];
    }
    link.Send(std::span(others).first(count), message, delivery);
}

void Room::Remember(ViewId view, const Bytes& message) {
    // Both limits count: with 131000 of the 131072 bytes used, a message of 72 bytes still fits
    // and one of 73 does not.
    Require(history.size() < maxHistoryMessages && historyBytes + message.size() <= maxHistoryBytes,
            "it overfilled the room's buffer");
    history.push_back({view, message});
    historyBytes += message.size();
}

void Room::DestroyObject(PlayerId sender, ViewId view) {
    objects.erase(view);
    std::erase_if(history, [view](const HistoryEntry& entry) { return entry.view == view; });
    historyBytes = 0;
    for (const HistoryEntry& entry : history) historyBytes += entry.message.size();
    // The sender is left out, as it asked for this itself or has left the room.
    SendToOthers(sender, Stamped(sender, wire::Destroy{view}));
}

void Room::RequireControl(PlayerId sender, ViewId view) const {
    Require(info.ControllerOf(view) == sender, "it acted for an object that it does not control");
}

}  // namespace engine
