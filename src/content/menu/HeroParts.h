#pragma once

#include <array>

#include "content/kit/Kit.h"
#include "core/GameTypes.h"

// What several of the hero screens are made of.
namespace content::menu {

kit::Tone HeroTone(UnitType hero);

// Darkens the 3D view toward its top and bottom, where labels and buttons lie on it.
void AddVignette(engine::Object& parent);
// The unseen area over the hero on show, in which a finger turns him.
void AddTurntable(engine::Object& parent);

// A stat that the menu shows.
struct ShownStat {
    StatType type;
    const char* icon;
    const char* term;
    kit::Tone tone;
};
inline constexpr std::array shownStats{
    ShownStat{StatType::Damage, "Icons/Stats/Damage", "ui/table_info_charactor_damage", kit::Tone::Orange},
    ShownStat{StatType::Health, "Icons/Stats/Health", "ui/table_info_charactor_health", kit::Tone::Green},
    ShownStat{StatType::AttackSpeed, "Icons/Stats/AttackSpeed", "ui/table_info_charactor_speed", kit::Tone::Blue},
};

}  // namespace content::menu
