#pragma once

#include <string>
#include <string_view>

namespace engine {

// Each malformed byte becomes U+FFFD, so text from a file or a peer is always safe to decode.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The length in UTF-16 code units.
int Utf16Length(std::string_view text);

// Upper case for the Latin letters of English and Vietnamese; other characters stay as they are.
char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);

}  // namespace engine
