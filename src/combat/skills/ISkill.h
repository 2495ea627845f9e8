#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Object.h"
#include "units/volumes/TriggerData.h"

class DynamicUnit;
class IUnit;
struct SkillItemData;

// Base of every skill, passive and talent. Its life: SetReference in the template, SetData whenever the unit takes its
// data (possibly more than once), Init when it is unlocked.
class ISkill : public engine::Component {
public:
    int id = 0;  // of its row in the design table, and on the wire
    engine::Ref<DynamicUnit> unit;
    const SkillItemData* skillItemData = nullptr;
    int level = 0;
    int maxLevel = 0;
    bool isReady = false;     // an active skill: unlocked and off cooldown; a passive or talent: in force
    bool isUnlocked = false;  // stays set through cooldowns
    std::string name;         // localization keys
    std::string description;
    std::string sprite;

    bool IsMaxLevel() const { return level >= maxLevel; }
    virtual bool CanSkill() const { return isReady; }
    void UnlockSkill();
    // From its row, at its level. A percentage comes as a fraction.
    float Value(std::string_view key) const;

    // Finds the unit on its own object or above.
    virtual void SetReference();
    // The row must outlive the skill, as those of the design tables do.
    virtual void SetData(const SkillItemData& skillData, int newLevel);
    virtual void Init() = 0;
};

// A level-up passive or a talent: it hooks its unit's events in Init.
class ISkillPassive : public ISkill {
public:
    enum class PassiveSkillType { STAT_EFFECT, BUFF_EFFECT };

    PassiveSkillType passiveSkillType = PassiveSkillType::STAT_EFFECT;

    // The replays of UnitNetwork's SyncBuffEffect and SyncBuffEffectValue, on the other clients.
    virtual void SyncBuffEffect(IUnit& /*victim*/) {}
    virtual void SyncBuffEffectValue(IUnit& /*victim*/, float /*value*/) {}
    // Has the other clients run Init on their copies of this talent.
    virtual void SyncInit();
    virtual bool GrantsInvisibility() const { return false; }
};
