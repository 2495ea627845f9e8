/*
 * Turns a vector into a fixed-layout byte stream and back. The bytes around the three floats are
 * the same for each vector, so MakePreamble builds the leading part once and both directions share
 * it: ObjectToByteArray copies it and appends the values and an end byte, while ByteArrayToObject
 * compares its input with it and reads just the values. A change to the names, ids or record order
 * here therefore changes what is written and what is accepted together, and peers without that
 * change would reject the stream.
 */
#include "data/SerializableVector3.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string_view>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t HeaderRecord = 0;
constexpr std::uint8_t ClassWithMembersAndTypesRecord = 5;
constexpr std::uint8_t MessageEndRecord = 11;
constexpr std::uint8_t LibraryRecord = 12;
constexpr std::uint8_t PrimitiveType = 0;
constexpr std::uint8_t SingleType = 11;

constexpr std::int32_t RootId = 1;
constexpr std::int32_t NoHeaderId = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
constexpr std::int32_t LibraryId = 2;
constexpr std::string_view LibraryName = "Harena";
constexpr std::string_view ClassName = "SerializableVector3";
constexpr std::array<std::string_view, 3> MemberNames = {"x", "y", "z"};
constexpr std::size_t WordSize = 4;

template <class T>
void AppendWord(Bytes& bytes, T value) {
    // Taking the bits as an unsigned word lets the same code write integers and floats. Shifting
    // puts the lowest byte first on every host: 2 becomes 02 00 00 00, and -1 becomes FF FF FF FF.
    const auto word = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < WordSize; ++i) bytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

// Every name here is shorter than 128 bytes, so its length prefix is one byte.
void AppendName(Bytes& bytes, std::string_view name) {
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    for (const char letter : name) bytes.push_back(static_cast<std::uint8_t>(letter));
}

float ReadFloat(std::span<const std::uint8_t> values, std::size_t index) {
    std::uint32_t word = 0;
    // The byte is widened before the shift, since a promoted int could not hold a high byte moved
    // up by 24 bits. Index 1 reads bytes 4 to 7.
    for (std::size_t i = 0; i < WordSize; ++i) word |= std::uint32_t{values[index * WordSize + i]} << (8 * i);
    return std::bit_cast<float>(word);
}

// Everything that comes before the three values; it is the same for every vector.
Bytes MakePreamble() {
    // Braces give one element of value 0; parentheses would give an empty vector.
    Bytes bytes{HeaderRecord};
    for (const std::int32_t field : {RootId, NoHeaderId, MajorVersion, MinorVersion}) AppendWord(bytes, field);

    bytes.push_back(LibraryRecord);
    AppendWord(bytes, LibraryId);
    AppendName(bytes, LibraryName);

    bytes.push_back(ClassWithMembersAndTypesRecord);
    AppendWord(bytes, RootId);
    AppendName(bytes, ClassName);
    AppendWord(bytes, static_cast<std::int32_t>(MemberNames.size()));
    for (const std::string_view name : MemberNames) AppendName(bytes, name);
    // The format wants columns, not one group for each member: all the names, then all the kinds,
    // then all the primitive types.
    bytes.insert(bytes.end(), MemberNames.size(), PrimitiveType);
    bytes.insert(bytes.end(), MemberNames.size(), SingleType);
    AppendWord(bytes, LibraryId);
    return bytes;
}

const Bytes& Preamble() {
    static const Bytes preamble = MakePreamble();
    return preamble;
}

}  // namespace

Bytes DataUtility::ObjectToByteArray(SerializableVector3 vector) {
    Bytes bytes = Preamble();
    for (const float value : {vector.x, vector.y, vector.z}) AppendWord(bytes, value);
    bytes.push_back(MessageEndRecord);
    return bytes;
}

// The bytes come from other players. Comparing them with the one stream we write leaves no length or type to trust.
SerializableVector3 DataUtility::ByteArrayToObject(std::span<const std::uint8_t> bytes) {
    const Bytes& preamble = Preamble();
    // That is 74 bytes of preamble, 12 of values and 1 end byte, 87 in all. The size is compared
    // first, so the slices below stay in bounds.
    const std::size_t size = preamble.size() + MemberNames.size() * WordSize + sizeof MessageEndRecord;
    if (bytes.size() != size || !std::ranges::equal(bytes.first(preamble.size()), preamble) ||
        bytes.back() != MessageEndRecord) {
        throw std::invalid_argument("The bytes are not a packed SerializableVector3");
    }
    const auto values = bytes.subspan(preamble.size());
    return {ReadFloat(values, 0), ReadFloat(values, 1), ReadFloat(values, 2)};
}
