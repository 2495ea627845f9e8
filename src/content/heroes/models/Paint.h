/*
 * Keeps one palette of constants that the models share, so changing a value here recolours the
 * parts that use it across figures and weapons; a colour that belongs to one figure is defined
 * beside that figure instead.
 */
#pragma once

#include "engine/runtime/Math.h"

// The paints that figures, weapons and items share.
namespace content::paint {

using engine::Color;

inline constexpr Color white = Color::Hex(0xFFFDF6);
inline constexpr Color ink = Color::Hex(0x241A2E);
inline constexpr Color charcoal = Color::Hex(0x3B3A4E);
inline constexpr Color steel = Color::Hex(0xDDE7F5);
// Used with steel as the darker half of a two-colour paint, as bronze is with gold and leather
// with wood.
inline constexpr Color darkSteel = Color::Hex(0x8494B4);
inline constexpr Color gold = Color::Hex(0xFFC53D);
inline constexpr Color bronze = Color::Hex(0xDB8F24);
inline constexpr Color wood = Color::Hex(0xB9773F);
inline constexpr Color leather = Color::Hex(0x74432A);
inline constexpr Color bone = Color::Hex(0xF6EBD0);
inline constexpr Color ductTape = Color::Hex(0xBFC6CF);
inline constexpr Color red = Color::Hex(0xE8453C);
inline constexpr Color orange = Color::Hex(0xFF8A2B);
inline constexpr Color green = Color::Hex(0x4CC552);
inline constexpr Color cyan = Color::Hex(0x4FD8F0);
inline constexpr Color blue = Color::Hex(0x3F8CF0);
inline constexpr Color violet = Color::Hex(0x8E4FE8);

}  // namespace content::paint
