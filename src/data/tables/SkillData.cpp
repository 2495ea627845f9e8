/*
 * Finds a row's values by key and level, a level being the number of earlier entries with the same
 * key. GetValue, GetRawValue and GetLocalizeKey go through FindOrReport, which logs a miss of
 * GetStat and passes the null on for them to turn into 0 or an empty string. GetStat's pointer
 * leads into stats, so it holds only until that list changes.
 */
#include "data/tables/SkillData.h"

#include "core/Log.h"
#include "core/Search.h"

namespace {

const StatSkillItemData* FindOrReport(const SkillItemData& row, std::string_view key, int level) {
    const StatSkillItemData* stat = row.GetStat(key, level);
    if (!stat)
        Log::Error(row.stats.empty() ? "[Skill] Get stats fail: " : "[Skill] Error find stat: ", key, " id: ", row.id);
    return stat;
}

}  // namespace

const StatSkillItemData* SkillItemData::GetStat(std::string_view key, int level) const {
    const StatSkillItemData* found = nullptr;
    int foundLevel = 0;
    for (const StatSkillItemData& stat : stats) {
        if (stat.key != key) continue;
        // Moves on with each match, so a level out of range ends on the last one: with 10, 20, 30
        // under a key, level 1 gives 20, and 5 or -1 gives 30.
        found = &stat;
        if (foundLevel++ == level) break;
    }
    return found;
}

float SkillItemData::GetValue(std::string_view key, int level) const {
    const StatSkillItemData* stat = FindOrReport(*this, key, level);
    return stat ? stat->Value() : 0;
}

float SkillItemData::GetRawValue(std::string_view key, int level) const {
    const StatSkillItemData* stat = FindOrReport(*this, key, level);
    return stat ? stat->value : 0;
}

std::string SkillItemData::GetLocalizeKey(std::string_view key, int level) const {
    const StatSkillItemData* stat = FindOrReport(*this, key, level);
    return stat ? stat->localizeKey : "";
}

std::vector<std::string> SkillItemData::GetKeys() const {
    std::vector<std::string> keys;
    for (const StatSkillItemData& stat : stats) {
        if (!Contains(keys, stat.key)) keys.push_back(stat.key);
    }
    return keys;
}

std::vector<float> SkillItemData::GetDescriptionParams(int level) const {
    std::vector<float> values;
    for (const std::string& key : GetKeys()) {
        // The key comes from this row, so GetStat cannot give null.
        const StatSkillItemData& stat = *GetStat(key, level);
        if (stat.isParamsLocalize) values.push_back(stat.value);
    }
    return values;
}

const SkillItemData* SkillData::GetSkillData(int id) const { return FindBy(skills, &SkillItemData::id, id); }
