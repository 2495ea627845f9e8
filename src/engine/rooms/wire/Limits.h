#pragma once

#include <cstddef>
#include <cstdint>

// The bounds of the room protocol. Both ends enforce them, on what they send and on what they receive.
namespace engine::wire {

inline constexpr int protocolVersion = 1;

inline constexpr std::size_t maxClientMessageBytes = 8 * 1024;
inline constexpr std::size_t maxServerMessageBytes = 16 * 1024;  // holds the description of the largest room

inline constexpr std::size_t maxNameBytes = 64;  // versions, nicknames, regions, scenes, templates, calls
inline constexpr std::size_t maxKeyBytes = 32;
inline constexpr std::size_t maxValueBytes = 256;  // one text or byte array
inline constexpr std::size_t maxValues = 512;      // in one call, event or stream section
inline constexpr std::size_t maxProperties = 48;
inline constexpr std::size_t maxRoomPlayers = 16;
inline constexpr std::size_t maxRoomObjects = 128;
inline constexpr std::size_t maxObserved = 8;  // components streamed by one view

inline constexpr int maxPlayerId = 9999;
inline constexpr float maxCoordinate = 1e6f;
inline constexpr std::int64_t maxMilliseconds = std::int64_t{1} << 48;

}  // namespace engine::wire
