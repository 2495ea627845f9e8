#pragma once

#include "combat/skills/SkillAimData.h"
#include "core/Singleton.h"

// Shows the local player's aim on the ground. The local hero's death switches its object off.
class SkillDirection final : public SceneSingleton<SkillDirection> {
public:
    void ChangeAnimUI(const SkillAimData& data);
    void UpdateSkillRange(float scale, float width, float range, float minimumRange, float angle);
    void UpdatePositionSkillDirection(engine::Vec3 pos);
    void UpdateSkillDirectionUI(engine::Vec3 rotation);
    void DisableSkillDirection();
    void ClearSkillEffect();
};
