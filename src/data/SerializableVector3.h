#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The vector payload of remote calls.
struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

namespace DataUtility {

// The vector as an MS-NRBF record stream holding one boxed value.
std::vector<std::uint8_t> ObjectToByteArray(SerializableVector3 vector);

// The inverse, bit for bit: the numbers may be infinite or NaN. Throws std::invalid_argument for any other bytes.
SerializableVector3 ByteArrayToObject(std::span<const std::uint8_t> bytes);

}  // namespace DataUtility
