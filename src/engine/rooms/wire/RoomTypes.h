#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rooms/wire/NetValue.h"

namespace engine {

// A player's number in a room: counted from 1 in order of arrival and never given out twice.
using PlayerId = int;
inline constexpr PlayerId noPlayer = 0;

// Names a networked object on every client of a room. The thousands are its creator's number, so that a client can
// pick an id without asking the server; the ids below 1000 are the room's own objects.
using ViewId = int;
inline constexpr int viewsPerCreator = 1000;
constexpr PlayerId CreatorOf(ViewId view) { return view / viewsPerCreator; }

enum class CallTarget : std::uint8_t {
    All,  // the sender too, once the call has come back from the server
    Others,
    OthersBuffered,  // also replayed to those who join later; only the view's controller may send it
};

enum class EventReceivers : std::uint8_t { All, Others, Master };

enum class DisconnectCause : std::uint8_t {
    ByClient,  // this client asked for it
    ServerUnreachable,
    TimedOut,
    ServerClosed,
    ServerFull,
    TooManyConnections,
    OtherProtocol,
    BrokeProtocol,
};

// A few plain words, such as "the server is full".
std::string_view Describe(DisconnectCause cause);

struct RoomOptions {
    int maxPlayers = 8;
    bool isOpen = true;
    bool isVisible = true;
    bool keepsLeaversObjects = false;  // the master takes them over; otherwise they go with their creator
    RoomProperties properties;
    std::vector<std::string> listedProperties;  // the keys that a random join can filter on
};

struct RoomPlayer {
    PlayerId id = noPlayer;
    std::string nickname;
};

// What every member knows of a room.
struct RoomInfo {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    RoomProperties properties;
    std::string scene;                // the master's, if it shares its scene
    std::vector<RoomPlayer> players;  // in order of arrival

    int PlayerCount() const { return static_cast<int>(players.size()); }
    bool HasPlayer(PlayerId player) const;

    // The player who has been in the room longest.
    PlayerId Master() const { return players.empty() ? noPlayer : players.front().id; }

    // An object's creator while that player is in the room, else the master.
    PlayerId ControllerOf(ViewId view) const { return HasPlayer(CreatorOf(view)) ? CreatorOf(view) : Master(); }

    // Null unless the room has a value of that type under the key.
    template <class T>
    const T* Property(const std::string& key) const {
        const auto found = properties.find(key);
        return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    }

    // Writes the changes over the properties. Refuses them whole if the room would get too many.
    [[nodiscard]] bool MergeProperties(const RoomProperties& changes);
};

}  // namespace engine
