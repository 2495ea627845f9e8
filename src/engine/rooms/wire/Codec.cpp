/*
 * Turns the fields of a message into bytes or back, with each method serving both directions so
 * that they share one layout. Whole numbers, list counts and variant indexes pass through Bounded,
 * which checks their range either way; floats go through Byte, four bytes each. The first breach
 * sets failed, and nothing here clears it: from then on Bounded gives the least allowed value and
 * Count gives zero, so callers can run on to the end without a check after each field.
 */
#include "engine/rooms/wire/Codec.h"

#include <bit>
#include <cmath>
#include <limits>

#include "engine/rooms/wire/Limits.h"
#include "engine/rooms/wire/Overloaded.h"

namespace engine::wire {
namespace {

constexpr int varintBits = 7;
constexpr std::uint8_t varintContinues = 1 << varintBits;
// Eight groups of 7 bits give 56, enough for the protocol's largest bound, maxMilliseconds at
// 2^48.
constexpr int longestVarintBits = 8 * varintBits;

}  // namespace

void Codec::Byte(std::uint8_t& value) {
    if (!isReading) {
        output.push_back(value);
    } else if (input.empty()) {
        failed = true;
        // Zero lacks the continuation bit, so a varint that is cut short still ends here.
        value = 0;
    } else {
        value = input.front();
        input = input.subspan(1);
    }
}

void Codec::Vector(glm::vec3& vector) {
    for (int axis = 0; axis < 3; ++axis) Real(vector[axis], maxCoordinate);
}

void Codec::Rotation(glm::quat& rotation) {
    for (float* part : {&rotation.x, &rotation.y, &rotation.z, &rotation.w}) Real(*part, maxCoordinate);
}

void Codec::Values(NetValues& values) {
    List(values, maxValues, [this](NetValue& value) { Value(value); });
}

void Codec::Properties(RoomProperties& properties) {
    std::vector<std::pair<std::string, NetValue>> entries(properties.begin(), properties.end());
    List(entries, maxProperties, [this](auto& entry) {
        Text(entry.first, maxKeyBytes);
        Value(entry.second);
    });
    // insert does not overwrite, so of two entries with the same key the first one counts.
    if (isReading) properties.insert(entries.begin(), entries.end());
}

std::uint64_t Codec::Bounded(std::uint64_t value, std::uint64_t least, std::uint64_t most) {
    if (isReading) {
        value = ReadVarint();
    } else {
        WriteVarint(value);
    }
    // This holds for writing too: a negative int cast to 64 bits becomes huge and fails, although
    // its bytes are already in the output.
    if (value < least || value > most) failed = true;
    return failed ? least : value;
}

std::uint64_t Codec::ReadVarint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < longestVarintBits; shift += varintBits) {
        std::uint8_t byte = 0;
        Byte(byte);
        value |= static_cast<std::uint64_t>(byte % varintContinues) << shift;
        if (byte < varintContinues) return value;
    }
    failed = true;
    return 0;
}

// The low bits go first, and every byte but the last has its top bit set: 300 becomes 172, 2.
void Codec::WriteVarint(std::uint64_t value) {
    for (; value >= varintContinues; value >>= varintBits) {
        output.push_back(static_cast<std::uint8_t>(value | varintContinues));
    }
    output.push_back(static_cast<std::uint8_t>(value));
}

std::size_t Codec::Count(std::size_t count, std::size_t most) {
    count = Bounded(count, 0, most);
    // Every item takes a byte at least, so a short message cannot make us allocate much.
    if (isReading && count > input.size()) failed = true;
    return failed ? 0 : count;
}

void Codec::Signed(std::int32_t& value) {
    // The sign goes in the lowest bit, which keeps small negative numbers short.
    std::uint32_t folded = (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
    // -1 folds to 1, 1 to 2 and -64 to 127, which still fits one byte; 64 folds to 128 and takes
    // two.
    Number(folded, 0, std::numeric_limits<std::uint32_t>::max());
    value = static_cast<std::int32_t>((folded >> 1) ^ (0u - (folded & 1)));
}

void Codec::Real(float& value, float limit) {
    const auto written = std::bit_cast<std::uint32_t>(value);
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto byte = static_cast<std::uint8_t>(written >> shift);
        Byte(byte);
        bits |= static_cast<std::uint32_t>(byte) << shift;
    }
    value = std::bit_cast<float>(bits);
    // NaN compares false with everything, so the limit alone would let it pass.
    if (std::isnan(value) || std::abs(value) > limit) failed = true;
}

void Codec::Value(NetValue& value) {
    // The index must come first, since visit picks its handler by the alternative now held. The
    // order of types in NetValue is therefore part of the format.
    Alternative(value);
    std::visit(Overloaded{
                   [this](bool& flag) { Flag(flag); },
                   [this](std::uint8_t& byte) { Byte(byte); },
                   [this](std::int32_t& number) { Signed(number); },
                   [this](float& number) { Real(number, std::numeric_limits<float>::max()); },
                   [this](std::string& text) { Blob(text, maxValueBytes); },
                   [this](Bytes& bytes) { Blob(bytes, maxValueBytes); },
                   [this](glm::vec2& point) {
                       Real(point.x, maxCoordinate);
                       Real(point.y, maxCoordinate);
                   },
                   [this](glm::vec3& vector) { Vector(vector); },
                   [this](glm::quat& rotation) { Rotation(rotation); },
               },
               value);
}

}  // namespace engine::wire
