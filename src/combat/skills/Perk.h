#pragma once

#include "combat/skills/ISkill.h"
#include "combat/skills/UnitHooks.h"
#include "units/DynamicUnit.h"

// Base of the level-up passives and the talents. What it listens to in Init, it lets go of when it is disabled or
// given new data. Its handlers run on every client.
class Perk : public ISkillPassive {
public:
    void SetData(const SkillItemData& skillData, int newLevel) override;

protected:
    // To one of its unit's events.
    template <class Event, class Self, class... Parameters>
    void Listen(Event& event, void (Self::*handler)(Parameters...)) {
        hooks.Add(*unit, event, static_cast<Self*>(this), handler);
    }
    void StopListening() { hooks.Clear(); }

    // Draws the chance under that key.
    bool Draw(std::string_view chanceKey) const;
    // Has the other clients run SyncBuffEffect for their copies of the victim.
    void Replay(const IUnit& victim) const;
    // Runs it here too.
    void ApplyEverywhere(IUnit& victim);
    // A burn or a bleed. Only the owner gives it any damage: a replay just shows it.
    void Afflict(const std::string& effect, IUnit& victim, float duration, float totalDamage) const;

private:
    void OnDisable() override { StopListening(); }

    UnitHooks hooks;
};
