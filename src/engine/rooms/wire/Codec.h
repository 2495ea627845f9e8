#pragma once

#include <span>

#include "engine/rooms/wire/NetValue.h"

namespace engine::wire {

// Moves fields to bytes or from them, so that one function describes a message in both directions and the two cannot
// drift apart. A field out of its bounds, or missing, fails the codec for good; what is read after that is harmless.
class Codec {
public:
    Codec() = default;                                                                        // writes
    explicit Codec(std::span<const std::uint8_t> source) : isReading(true), input(source) {}  // reads

    // Every field was in bounds, and nothing is left to read.
    bool Succeeded() const { return !failed && input.empty(); }
    Bytes TakeOutput() { return std::move(output); }

    void Byte(std::uint8_t& value);
    void Flag(bool& value) { Number(value, 0, 1); }
    void Text(std::string& text, std::size_t maxBytes) { Blob(text, maxBytes); }
    void Vector(glm::vec3& vector);
    void Rotation(glm::quat& rotation);
    void Values(NetValues& values);
    void Properties(RoomProperties& properties);

    // A whole number, not negative, in as few bytes as it needs.
    template <class T>
    void Number(T& value, std::uint64_t least, std::uint64_t most) {
        value = static_cast<T>(Bounded(static_cast<std::uint64_t>(value), least, most));
    }

    template <class T>
    void Enum(T& value, T last) {
        Number(value, 0, static_cast<std::uint64_t>(last));
    }

    template <class T, class TransferItem>
    void List(std::vector<T>& items, std::size_t maxItems, TransferItem transferItem) {
        items.resize(Count(items.size(), maxItems));
        for (T& item : items) transferItem(item);
    }

    // Makes the variant hold the alternative that the bytes name.
    template <class... T>
    void Alternative(std::variant<T...>& variant) {
        const std::size_t index = Bounded(variant.index(), 0, sizeof...(T) - 1);
        if (!isReading) return;
        std::size_t candidate = 0;
        ((candidate++ == index ? void(variant.template emplace<T>()) : void()), ...);
    }

private:
    std::uint64_t Bounded(std::uint64_t value, std::uint64_t least, std::uint64_t most);
    std::uint64_t ReadVarint();
    void WriteVarint(std::uint64_t value);
    std::size_t Count(std::size_t count, std::size_t most);
    void Signed(std::int32_t& value);
    void Real(float& value, float limit);
    void Value(NetValue& value);

    template <class Container>
    void Blob(Container& blob, std::size_t maxBytes) {
        const std::size_t size = Count(blob.size(), maxBytes);
        if (isReading) {
            blob.assign(input.begin(), input.begin() + size);
            input = input.subspan(size);
        } else {
            output.insert(output.end(), blob.begin(), blob.end());
        }
    }

    bool isReading = false;
    bool failed = false;
    std::span<const std::uint8_t> input;
    Bytes output;
};

}  // namespace engine::wire
