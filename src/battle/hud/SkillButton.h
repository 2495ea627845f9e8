#pragma once

#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

class DynamicUnit;
class ISkillActive;

// The state of one skill slot of the HUD: its skill, its lock and its cooldown. It keeps the UniversalButton on its
// object active only while the skill may be cast.
class SkillButton final : public engine::Component {
public:
    int id = -1;                               // of its skill; -1 while the slot is empty
    engine::Ref<engine::Image> coolDownSkill;  // filled from 1, just cast, to 0
    engine::Ref<engine::Image> skillImage;
    engine::Ref<ISkillActive> skillActive;
    float coolDownTime = 0;  // seconds, of the latest cast

    // Follows the casts of the local hero from now on.
    void Init();
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value);
    void DecreaseCoolDownTime(float timeOffset);

private:
    void OnFrame() override;
    void ResetCoolDownTime(DynamicUnit& unit, ISkillActive& skill, engine::Vec3 position);

    bool isUnlock = false;
};
