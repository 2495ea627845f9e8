/*
 * Converts a server address between text and its parts, and looks up its host through ENet.
 */
#include "engine/rooms/link/ServerAddress.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <charconv>

namespace engine {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon, substr takes the whole text and the default port stays.
    ServerAddress address{.host = std::string(text.substr(0, colon))};
    if (address.host.empty()) return std::nullopt;
    if (colon == std::string_view::npos) return address;

    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data() + colon + 1, end, address.port);
    // The number must fill the rest of the text: "host:", "host:80x", "host:70000" and "host:0"
    // are all refused.
    if (result.ec != std::errc() || result.ptr != end || address.port == 0) return std::nullopt;
    return address;
}

std::string ServerAddress::ToString() const { return fmt::format("{}:{}", host, port); }

std::optional<std::uint32_t> ServerAddress::Resolve() const {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return address.host;
}

}  // namespace engine
