#pragma once

#include <optional>
#include <vector>

#include "combat/skills/SkillAimData.h"
#include "core/Singleton.h"
#include "engine/graphics/GroundIndicator.h"

// Shows the local player's aim on the ground. The local hero's death switches its object off.
class SkillDirection final : public SceneSingleton<SkillDirection> {
public:
    std::vector<engine::Ref<engine::GroundIndicator>> spellIndicators;  // by SkillAimType, each on its own object
    float angularSpeed = 10;
    SkillAimData data;
    float range = 0;
    engine::Ref<engine::GroundIndicator> skillDirection;  // the current one, shown or not

    // Makes the indicator of that shape the current one, and shows it.
    void ChangeAnimUI(const SkillAimData& newData);
    void UpdateSkillRange(float scale, float width, float newRange, float minimumRange, float angle);
    void UpdatePositionSkillDirection(engine::Vec3 pos);
    // Shows the current indicator and turns it toward that direction.
    void UpdateSkillDirectionUI(engine::Vec3 rotation);
    void DisableSkillDirection();
    void DeactiveSkillEffect() { DisableSkillDirection(); }
    // Also forgets the current one.
    void ClearSkillEffect();
    // A preview of the first indicator.
    void TestLine();

private:
    void OnStart() override { DisableSkillDirection(); }
    void OnFrame() override { UpdateRotate(); }
    void UpdateRotate();
    void Show();

    std::optional<float> lookDirection;  // the yaw that it is turning to
};

// A lane as long as the range, to a circle whose radius is the scale.
class UISkillDirection final : public engine::GroundIndicator {
public:
    engine::Ref<engine::GroundSprite> spriteRenderer;

private:
    void OnValueChanged() override;
    void Draw(engine::DrawList&) override {}
};
