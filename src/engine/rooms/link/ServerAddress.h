#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::uint16_t defaultServerPort = 27415;

// Where a room server listens: a host name or IPv4 address, and a UDP port.
struct ServerAddress {
    std::string host;
    std::uint16_t port = defaultServerPort;

    // Reads "HOST" or "HOST:PORT".
    static std::optional<ServerAddress> Parse(std::string_view text);

    std::string ToString() const;

    // The host's IPv4 address in network byte order. Blocks while a name is looked up.
    std::optional<std::uint32_t> Resolve() const;
};

}  // namespace engine
