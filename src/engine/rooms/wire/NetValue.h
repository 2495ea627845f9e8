#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Anything that can travel between the players of a room. Floats that arrive are always finite.
using NetValue =
    std::variant<bool, std::uint8_t, std::int32_t, float, std::string, Bytes, glm::vec2, glm::vec3, glm::quat>;
using NetValues = std::vector<NetValue>;
using RoomProperties = std::map<std::string, NetValue>;

}  // namespace engine
