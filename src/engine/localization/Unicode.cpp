/*
 * Converts between UTF-8 and code points, and raises letters to upper case one code point at a
 * time. The decoder takes a sequence's length from its lead byte and checks the result against
 * lowestOfLength; the encoder finds the length in that same table.
 */
#include "engine/localization/Unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;
// The lowest character that takes one, two, three and four bytes.
constexpr std::array<char32_t, 4> lowestOfLength = {0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

std::optional<char32_t> DecodeSequence(std::string_view bytes) {
    // The mask drops the length mark from the lead byte. For two bytes it is 0x1F, so C3 A0 gives
    // 3 << 6 | 0x20 = 0xE0.
    char32_t character = static_cast<unsigned char>(bytes.front()) & (0x7Fu >> bytes.size());
    for (const unsigned char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3Fu);
    }
    // C0 80 would decode to 0, which fits one byte, so it is refused.
    const bool overlong = character < lowestOfLength[bytes.size() - 1];
    if (overlong || character > lastCharacter || IsSurrogate(character)) return std::nullopt;
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const unsigned char lead = text.front();
        // The leading ones give the sequence's length; 0 means ASCII, and 1 marks a continuation
        // byte, which cannot lead.
        const size_t length = std::countl_one(lead);
        std::optional<char32_t> character;
        if (length == 0) {
            character = lead;
        } else if (length >= 2 && length <= std::min(lowestOfLength.size(), text.size())) {
            character = DecodeSequence(text.substr(0, length));
        }
        result += character.value_or(replacement);
        // A malformed sequence costs only its first byte, so C3 41 gives U+FFFD and then A.
        text.remove_prefix(character && length > 0 ? length : 1);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        const auto length = std::ranges::upper_bound(lowestOfLength, character) - lowestOfLength.begin();
        // 0xE0 has length 2: 0xFF00 >> 2 ends in C0, and the cast to char keeps that low byte. A
        // single byte takes no mark.
        const unsigned lengthMark = length == 1 ? 0 : 0xFF00u >> length;
        result += static_cast<char>(lengthMark | character >> 6 * (length - 1));
        for (auto remaining = length - 2; remaining >= 0; --remaining) {
            result += static_cast<char>(0x80 | (character >> 6 * remaining & 0x3F));
        }
    }
    return result;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t character : DecodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

char32_t ToUpper(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    if (within(U'a', U'z') || (within(U'à', U'þ') && character != U'÷')) return character - (U'a' - U'A');
    // In these blocks each small letter follows its capital.
    const bool paired = within(U'Ā', U'į') || within(U'Ŋ', U'ŷ') || within(U'Ơ', U'ơ') || within(U'Ạ', U'ỹ');
    // Capitals are even here, so clearing the lowest bit turns 0x101 into 0x100 and leaves a
    // capital as it is.
    if (paired) return character & ~char32_t{1};
    // This capital is odd (0x1AF, with its small letter at 0x1B0), so the bit trick would miss it.
    return character == U'ư' ? U'Ư' : character;
}

std::string ToUpper(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = ToUpper(character);
    return EncodeUtf8(characters);
}

}  // namespace engine
