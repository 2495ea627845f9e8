#pragma once

#include <array>

#include "content/kit/Kit.h"
#include "core/GameTypes.h"

class ExpItemUI;
class TalentManager;
class UpgradePanel;

// What several of the hero screens are made of.
namespace content::menu {

kit::Tone HeroTone(UnitType hero);

// Darkens the 3D view toward its top and bottom, where labels and buttons lie on it.
void AddVignette(engine::Object& parent);
// The unseen area over the hero on show, in which a finger turns him.
void AddTurntable(engine::Object& parent);

// The portrait, name, level and stats of the hero on show, along the top of a panel.
inline constexpr float statBoxHeight = 330;
void AddStatBox(engine::Object& panel);

// A trunk with a pair of talents at each tier. It grows upward, or else rightward.
struct TreeShape {
    engine::Axis axis;
    float tierLength;
    float branchLength;  // from the trunk to the middle of a talent
    float talentSide;
};
TalentManager& AddTalentTree(engine::Object& parent, const kit::Place& place, const TreeShape& shape);

// The exp bar, the item buttons and the two prices, along the bottom of the panel's object.
inline constexpr float upgradePanelWidth = 680;
inline constexpr float upgradeControlsHeight = 530;
using AddExpItem = ExpItemUI& (*)(engine::Object& button);
void AddUpgradeControls(UpgradePanel& panel, AddExpItem addItem, const char* emptyIcon, const char* hint);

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
