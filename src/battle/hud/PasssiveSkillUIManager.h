#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/gui/Image.h"

class ISkill;

// The row of the passives that the local hero has gained, each with its value. A new one flies to its slot.
class PasssiveSkillUIManager final : public SceneSingleton<PasssiveSkillUIManager> {
public:
    std::vector<engine::Ref<engine::Image>> passiveSkills;  // the slots, hidden until used; the first child is a label
    engine::Ref<engine::Image> passiveSkillEffect;          // the flying icon
    engine::Ref<engine::Transform> startPosEffect;
    float timeMoveEffect = 0.3f;

    // Once the local hero exists.
    void Init();
    // Returns its slot.
    int UnlockPassiveSkill(ISkill& skill);

private:
    void OnHandleUnlockPassiveSkill(ISkill& skill);
    // Its own, or else the next free one.
    int SlotOf(const ISkill& skill) const;

    std::vector<engine::Ref<ISkill>> skills;
};
