/*
 * Gives the interface's pictures names that the compiler checks, each standing for the path of a
 * sprite. The constants convert to const char*, so they can be passed wherever the kit takes a
 * sprite or an icon's name. A misspelt constant fails to compile, but a wrong path inside the
 * quotes does not, so a renamed picture must be changed here as well.
 */
#pragma once

// The pictures of the interface itself. Those of skills, items and heroes are under Icons/.
namespace content::kit::glyph {

// White, so an image's colour can tint them.
inline constexpr char back[] = "Glyphs/back";
inline constexpr char check[] = "Glyphs/check";
inline constexpr char close[] = "Glyphs/close";
inline constexpr char down[] = "Glyphs/down";
inline constexpr char home[] = "Glyphs/home";
inline constexpr char left[] = "Glyphs/left";
inline constexpr char minus[] = "Glyphs/minus";
inline constexpr char music[] = "Glyphs/music";
inline constexpr char pause[] = "Glyphs/pause";
inline constexpr char play[] = "Glyphs/play";
inline constexpr char plus[] = "Glyphs/plus";
inline constexpr char retry[] = "Glyphs/retry";
inline constexpr char right[] = "Glyphs/right";
// The C library has a function of this name too, and the namespace keeps them apart. Write
// glyph::signal in full.
inline constexpr char signal[] = "Glyphs/signal";
inline constexpr char sound[] = "Glyphs/sound";
inline constexpr char survivors[] = "Glyphs/survivors";
inline constexpr char up[] = "Glyphs/up";

// In their own colours.
inline constexpr char ad[] = "Glyphs/ad";
// Pass these without a tint, since one would mix with the colours they are painted in.
inline constexpr char battle[] = "Glyphs/battle";
inline constexpr char clock[] = "Glyphs/clock";
inline constexpr char crown[] = "Glyphs/crown";
inline constexpr char edit[] = "Glyphs/edit";
inline constexpr char equipment[] = "Glyphs/equipment";
inline constexpr char event[] = "Glyphs/event";
inline constexpr char friends[] = "Glyphs/friends";
inline constexpr char gift[] = "Glyphs/gift";
inline constexpr char heroes[] = "Glyphs/heroes";
inline constexpr char info[] = "Glyphs/info";
inline constexpr char language[] = "Glyphs/language";
inline constexpr char leaderboard[] = "Glyphs/leaderboard";
inline constexpr char lock[] = "Glyphs/lock";
inline constexpr char mail[] = "Glyphs/mail";
inline constexpr char question[] = "Glyphs/question";
inline constexpr char quests[] = "Glyphs/quests";
inline constexpr char rank[] = "Glyphs/rank";
inline constexpr char settings[] = "Glyphs/settings";
inline constexpr char star[] = "Glyphs/star";
inline constexpr char store[] = "Glyphs/store";
inline constexpr char story[] = "Glyphs/story";
inline constexpr char talents[] = "Glyphs/talents";
inline constexpr char upgrade[] = "Glyphs/upgrade";
inline constexpr char warning[] = "Glyphs/warning";
// From here on the pictures come from Icons/, so one changed there changes in the interface as
// well.
inline constexpr char cash[] = "Icons/icon_cash_rewards";
inline constexpr char cup[] = "Icons/cup";
// Shares its name with the exponential function of the maths library, so it too is best written
// with its namespace.
inline constexpr char exp[] = "Icons/exp";
inline constexpr char gem[] = "Icons/icon_gems_rewards";
inline constexpr char skull[] = "Icons/skull";
inline constexpr char ticket[] = "Icons/ticket";

// Ornaments.
inline constexpr char sparkle[] = "Ornaments/sparkle";
// The covers lay this behind the icon of their crest, at the crest's full size.
inline constexpr char wreath[] = "Ornaments/wreath";

}  // namespace content::kit::glyph
