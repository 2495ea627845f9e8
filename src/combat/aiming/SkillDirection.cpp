/*
 * Keeps one ground indicator in step with the aim. ChangeAnimUI picks it by shape; the calls for
 * range, position and direction then act on that one, and do nothing while there is none. A new
 * direction is only stored, and UpdateRotate turns the indicator toward it frame by frame.
 */
#include "combat/aiming/SkillDirection.h"

#include "core/Constants.h"
#include "core/MathUtility.h"
#include "engine/runtime/Clock.h"

using engine::GroundIndicator;
using engine::Vec3;

namespace {

constexpr Vec3 aboveGround{0, 0.01f, 0};
constexpr float shortestPreview = 3;
constexpr float longestPreview = 6;

void Hide(GroundIndicator& indicator) {
    indicator.OnHide();
    indicator.object.SetActive(false);
}

}  // namespace

void SkillDirection::ChangeAnimUI(const SkillAimData& newData) {
    data = newData;
    // Throws for a shape that has no entry in the list.
    GroundIndicator* wanted = spellIndicators.at(static_cast<std::size_t>(data.skillAimType));
    if (skillDirection && skillDirection.Get() != wanted) Hide(*skillDirection);
    skillDirection = wanted;
    Show();
}

void SkillDirection::Show() {
    skillDirection->object.SetActive(true);
    skillDirection->OnShow();
}

void SkillDirection::UpdateSkillRange(float scale, float width, float newRange, float minimumRange, float angle) {
    if (!skillDirection) return;
    range = newRange;
    skillDirection->SetScale(scale);
    skillDirection->SetWidth(width);
    skillDirection->SetRange(range);
    if (auto* line = dynamic_cast<engine::LineIndicator*>(skillDirection.Get())) {
        // Replaces the range set above. With a head of 1, a range of 5 becomes 4, and a range of
        // 1.5 becomes 1, because the head's length is the minimum.
        line->SetRange(std::max(range - line->headLength, line->headLength));
        line->minimumRange = minimumRange;
    } else if (auto* cone = dynamic_cast<engine::ConeIndicator*>(skillDirection.Get())) {
        cone->angle = angle;
    }
}

void SkillDirection::UpdatePositionSkillDirection(Vec3 pos) {
    if (skillDirection && skillDirection->object.IsActive()) skillDirection->transform.SetPosition(pos + aboveGround);
}

// Even one that has just appeared turns there from where the last aim left it.
void SkillDirection::UpdateSkillDirectionUI(Vec3 rotation) {
    if (!skillDirection) return;
    lookDirection = engine::Heading(rotation);
    if (!skillDirection->object.IsActive()) Show();
}

void SkillDirection::UpdateRotate() {
    if (!skillDirection || !lookDirection) return;
    engine::Transform& pose = skillDirection->transform;
    const engine::Quat target = engine::Euler(0, *lookDirection, 0);
    if (engine::Angle(pose.Rotation(), target) > ConfigConstants::LookStoppingAngle) {
        // Closes a share of the angle that is left: at a speed of 10, a frame of 0.02 s takes a
        // fifth of it. The steps shrink, so the stopping angle is what ends the turn.
        pose.SetRotation(engine::Slerp(pose.Rotation(), target, engine::DeltaTime() * angularSpeed));
    } else {
        lookDirection.reset();
    }
}

void SkillDirection::DisableSkillDirection() {
    // The current indicator is hidden but not forgotten, so the next UpdateSkillDirectionUI can
    // show it again.
    for (GroundIndicator* indicator : spellIndicators) Hide(*indicator);
}

void SkillDirection::ClearSkillEffect() {
    DisableSkillDirection();
    skillDirection = nullptr;
}

void SkillDirection::TestLine() {
    skillDirection = spellIndicators.at(0);
    Show();
    const float length = range > 0 ? range : MathUtility::Random(shortestPreview, longestPreview);
    UpdateSkillRange(data.scale, data.width, length, 0, data.angle);
}

void UISkillDirection::OnValueChanged() {
    spriteRenderer->size.y = Range();
    spriteRenderer->targetRadius = Scale();
}
