/*
 * Builds the aim indicators, a line, a cone and a circle, under one object with the SkillDirection
 * that drives them.
 */
#include "combat/aiming/SkillDirection.h"
#include "content/skills/Skills.h"

namespace content {

void AddAimIndicators(engine::Object& parent) {
    engine::Object& root = parent.AddChild("SkillDirection");
    auto& line = root.AddChild("Line").Add<engine::LineIndicator>();
    auto& cone = root.AddChild("Cone").Add<engine::ConeIndicator>();
    auto& circle = root.AddChild("Circle").Add<UISkillDirection>();
    circle.spriteRenderer = circle.object.Add<engine::GroundSprite>();

    auto& aim = root.Add<SkillDirection>();
    aim.spellIndicators = {line, cone, circle};
    // Quick enough that a flick casts where the indicator points.
    aim.angularSpeed = 30;
    // Hidden at the start, and only after the indicators have been handed over.
    aim.DisableSkillDirection();
}

}  // namespace content
