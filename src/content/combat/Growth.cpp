/*
 * Gives a unit its level plan and, if it is a hero, its passives and talents. The data tables name
 * each perk by its class, so the code keeps maps from class names to functions that add that class
 * to an object. AddGrowth fills the plan first and then walks the rows of the two tables, adding
 * one component for each row.
 */
#include "content/combat/Growth.h"

#include <map>

#include "combat/growth/GrowthTable.h"
#include "combat/passives/OnHitPassives.h"
#include "combat/talents/DefenceTalents.h"
#include "combat/talents/HitTalents.h"
#include "combat/talents/KillTalents.h"
#include "combat/talents/StandingTalents.h"
#include "content/units/Units.h"
#include "data/tables/UnitTables.h"
#include "engine/runtime/Json.h"

namespace content {
namespace {

using engine::Object;

// The classes that a table's rows may name as their component.
using PerkKinds = std::map<std::string, Perk& (*)(Object&)>;

template <class T>
Perk& Add(Object& holder) {
    return holder.Add<T>();
}

// Makes one entry for each class in the list: KindsOf<Vampire, SlowAttack>() maps those two names
// to Add<Vampire> and Add<SlowAttack>. Each class must derive from Perk.
template <class... T>
PerkKinds KindsOf() {
    return {{engine::TypeName(typeid(T)), Add<T>}...};
}

// A row can use only the classes listed here, so a new passive has to be added to this list as
// well as to the table; Talents works the same way.
PerkKinds Passives() {
    return KindsOf<IncreaseHP, IncreaseAttackDamage, IncreaseAttackSpeed, IncreaseMovementSpeed, IncreaseCriticalRate,
                   IncreaseCriticalDamageMultiple, Vampire, BleedAttack, SlowAttack, BurnAttack, LightingAttack,
                   BlindAttack>();
}

PerkKinds Talents() {
    return KindsOf<
        // On hitting.
        BleedOnAttackTalent, ChanceToKnockoutTalent, RemoveBoostTalent, ExtraDamageOnRangeTalent,
        ExtraDamageOnWeaponShieldTalent, IncreaseDamageOnBacksTalent, RecoverHPOnAttackTalent,
        IncreaseCritDamageOnAttackTalent,
        // On killing.
        IncreaseDamageOnKillTalent, IncreaseMoveSpeedOnKillTalent, IncreaseCritDamageOnKillTalent,
        RecoverHealthOnKillTalent, IncreaseHPPerKillTalent,
        // On being hurt.
        ChaserInvisibleOnTakeDamageTalent, ReduceDamageTakenFromTwoHandTalent, ReduceTakeDamageLowHPTalent,
        IncreaseCriticalOnAttackTalent, ReturningDamageTalent, AntiEffectDebuffTalent, DecreaseCDLowHPTalent,
        IncreaseASLowHPTalent,
        // From the start.
        IncreaseASTalent, IncreaseMSTalent, IncreaseVisionAndRangeTalent, ExtraBasicAttackTalent,
        DoubleCritRateInvisibleTalent, InvisibleTalent>();
}

void AddPerks(Object& holder, const SkillData& table, const PerkKinds& kinds) {
    for (const SkillItemData& row : table.skills) {
        const auto kind = kinds.find(row.component);
        // A misspelt name in the data stops the building of the hero here, rather than leaving him
        // short of a perk.
        if (kind == kinds.end()) throw engine::DataError("No such passive or talent: " + row.component);
        kind->second(holder).id = row.id;
    }
}

void SetPlan(UnitLevel& level) {
    // Neither list's first entry is used: nobody leaves level 0, and starting at level 1 grants nothing.
    level.levelExp = {0};
    level.levelSkillUnlock = {UnitLevel::LevelUpSkillType::NONE};
    for (const GrowthTable::Step& step : GrowthTable::Get().levels) {
        level.levelExp.push_back(step.exp);
        level.levelSkillUnlock.push_back(step.grant);
    }
    // The placeholder counts too. Three steps give the experience for leaving levels 1, 2 and 3,
    // so the top level is 4, which is the size of the list.
    level.levelMax = static_cast<int>(level.levelExp.size());
}

}  // namespace

// The unit must already have its type and a UnitLevel, and a hero also the two child objects that
// hold his perks. Passives come from one table for all heroes, talents from the row of the hero's
// own type.
void AddGrowth(DynamicUnit& unit) {
    SetPlan(unit.object.Require<UnitLevel>());
    if (!IsHero(unit.unitType)) return;
    AddPerks(*unit.object.FindChild(skillsObject), PassiveSkillTable::Get().skillsData, Passives());
    AddPerks(*unit.object.FindChild(talentsObject), UnitTable::Get(unit.unitType).unitData.talentsData, Talents());
}

}  // namespace content
