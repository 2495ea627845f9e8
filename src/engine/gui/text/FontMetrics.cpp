/*
 * Estimates letter widths in three classes, whatever the weight or the next letter.
 */
#include "engine/gui/text/FontMetrics.h"

#include <string_view>

#include "engine/localization/Unicode.h"

namespace engine {
namespace {

constexpr std::u32string_view narrowCharacters = U" .,:;!'|Iijl";
constexpr float narrowAdvance = 0.26f;
constexpr float smallAdvance = 0.51f;
constexpr float capitalAdvance = 0.62f;
constexpr float capitalHeight = 0.66f;

}  // namespace

float FontMetrics::Advance(FontWeight, char32_t character, char32_t) {
    if (narrowCharacters.find(character) != std::u32string_view::npos) return narrowAdvance;
    return ToUpper(character) == character ? capitalAdvance : smallAdvance;
}

float FontMetrics::CapitalHeight() { return capitalHeight; }

}  // namespace engine
