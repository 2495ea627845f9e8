/*
 * Fills the resource registry and forces the design data to load. RegisterContent hands the same
 * registry to each area's function, which adds its own entries. LoadAllData calls the getters for
 * the loading alone and drops their results, so a new table needs a line there to be read early
 * with the others.
 */
#include "content/Content.h"

#include "combat/growth/GrowthTable.h"
#include "content/battle/Battle.h"
#include "content/combat/Combat.h"
#include "content/heroes/Figure.h"
#include "content/kit/SceneInterface.h"
#include "content/maps/Maps.h"
#include "content/menu/Menu.h"
#include "content/menu/MetaScreens.h"
#include "content/units/Units.h"
#include "data/tables/RewardTables.h"
#include "data/tables/UnitTables.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Resources.h"

namespace content {

void RegisterContent(engine::Resources& resources) {
    RegisterMenu(resources);
    RegisterMetaScreens(resources);
    kit::RegisterKit(resources);
    RegisterHeroes(resources);
    RegisterUnits(resources);
    RegisterCombat(resources);
    RegisterMaps(resources);
    RegisterBattle(resources);
}

void LoadAllData() {
    // The cast needs the heroes to hold the values from 0 to HeroCount - 1 in UnitType.
    for (int hero = 0; hero < HeroCount; ++hero) UnitTable::Get(static_cast<UnitType>(hero));
    UnitUpgradeTable::Get();
    EquipmentTable::Get();
    PassiveSkillTable::Get();
    BoostSkillData::Get();
    GrowthTable::Get();
    StoreTable::Get();
    StoryTable::Get();
    RankProcessTable::Get();
    DailyQuestTable::Get();
    BattleRewardTable::Get();
    LoadMapLayouts();
    engine::Localization::Get().Terms();
}

}  // namespace content
