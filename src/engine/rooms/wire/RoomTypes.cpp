/*
 * Puts disconnect causes into words, looks up a room's players and merges property changes into a
 * room.
 */
#include "engine/rooms/wire/RoomTypes.h"

#include <algorithm>

#include "engine/rooms/wire/Limits.h"

namespace engine {

std::string_view Describe(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ByClient: return "this client left";
        case DisconnectCause::ServerUnreachable: return "the server cannot be reached";
        case DisconnectCause::TimedOut: return "the connection timed out";
        case DisconnectCause::ServerClosed: return "the server closed the connection";
        case DisconnectCause::ServerFull: return "the server is full";
        case DisconnectCause::TooManyConnections: return "too many connections come from this address";
        case DisconnectCause::OtherProtocol: return "the server is of another version";
        case DisconnectCause::BrokeProtocol: return "this client broke the protocol";
    }
    return "unknown cause";
}

// For a view below 1000 ControllerOf asks about player 0, which is no player's number, and so
// falls back to the master.
bool RoomInfo::HasPlayer(PlayerId player) const {
    return std::ranges::find(players, player, &RoomPlayer::id) != players.end();
}

bool RoomInfo::MergeProperties(const RoomProperties& changes) {
    // Only new keys count, and they are counted before anything is written, so a refusal leaves
    // the room untouched. With 47 properties, one new key fits beside any number of overwrites;
    // two make 49 and are refused.
    const std::size_t added =
        std::ranges::count_if(changes, [this](const auto& change) { return !properties.contains(change.first); });
    if (properties.size() + added > wire::maxProperties) return false;
    for (const auto& [key, value] : changes) properties[key] = value;
    return true;
}

}  // namespace engine
