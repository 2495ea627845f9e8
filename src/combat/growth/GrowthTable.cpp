/*
 * Reads the growth data into a table: the levels in their order in the file, then the possible orb
 * values and the orb limit. Values out of range are reported through Fail on the field at fault.
 */
#include "combat/growth/GrowthTable.h"

#include "core/PathConstants.h"
#include "data/tables/BaseData.h"
#include "engine/rooms/wire/Limits.h"

using engine::Json;

namespace {

int ReadExp(const Json& json) {
    const int exp = json.As<int>();
    if (exp <= 0) json.Fail("must be above 0");
    return exp;
}

}  // namespace

const GrowthTable& GrowthTable::Get() { return BaseData::Require<GrowthTable>(PathConstants::GrowthData); }

GrowthTable GrowthTable::Read(const Json& json) {
    GrowthTable table;
    for (const Json& level : json["levels"].Items()) {
        table.levels.push_back({ReadExp(level["exp"]), level.Get<UnitLevel::LevelUpSkillType>("grant")});
    }
    for (const Json& value : json["expValue"].Items()) table.expValue.push_back(ReadExp(value));
    // Each grant picks its amount from such a list, so it needs at least one value.
    if (table.expValue.empty()) json["expValue"].Fail("must not be empty");

    table.maxExpCount = json.Get<int>("maxExpCount");
    // The spawn event holds one value for each orb, hence the limit. cmp_greater compares by
    // value, so a negative count is not taken for a huge unsigned one.
    if (std::cmp_greater(table.maxExpCount, engine::wire::maxValues))
        json["maxExpCount"].Fail("too many for one event");
    return table;
}
