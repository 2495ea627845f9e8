#pragma once

#include <string>
#include <string_view>
#include <vector>

// One value of one key at one level.
struct StatSkillItemData {
    std::string key;  // one of ParseDataKeyConstants
    float value = 0;  // as authored: 25 for 25 %
    bool isPercent = false;
    std::string localizeKey = {};   // a label to show beside the value
    bool isParamsLocalize = false;  // the value fills a placeholder of the row's description

    float Value() const { return isPercent ? value / 100 : value; }
};

// The numbers, texts and icon of one skill, talent, passive, boost item or piece of equipment. The entries that
// share a key are its values from level 0 on. A level outside them, -1 too, takes the last.
struct SkillItemData {
    int id = 0;
    std::vector<StatSkillItemData> stats;
    std::string nameKey = {};  // the texts are terms of the tab "ui"
    std::string descriptionKey = {};
    std::string spriteSkill = {};  // the icon's resource path
    std::string component = {};    // the name of the class that plays the row
    bool isReady = true;           // usable from the start of a match

    // Null for a key that the row lacks.
    const StatSkillItemData* GetStat(std::string_view key, int level) const;
    // These three log an error for a key that the row lacks, and give 0 or "".
    float GetValue(std::string_view key, int level) const;  // a percentage as a fraction
    float GetRawValue(std::string_view key, int level) const;
    std::string GetLocalizeKey(std::string_view key, int level) const;

    // In the order of their first entries.
    std::vector<std::string> GetKeys() const;
    // The values for the description's placeholders, as authored.
    std::vector<float> GetDescriptionParams(int level) const;
    // Whether the first entry is.
    bool IsPercent() const { return !stats.empty() && stats.front().isPercent; }
};

// A list of rows with different ids.
struct SkillData {
    std::vector<SkillItemData> skills;

    // Null when there is none.
    const SkillItemData* GetSkillData(int id) const;
    void CreateData() { skills.clear(); }
};
