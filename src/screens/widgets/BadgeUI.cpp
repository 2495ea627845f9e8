/*
 * Turns posted counts into a visible or hidden dot, and keeps it pulsing by having each pulse
 * schedule the next.
 */
#include "screens/widgets/BadgeUI.h"

#include "engine/runtime/Tween.h"

void BadgeUI::HandleUpdateBadge(engine::Component* /*sender*/, const std::any& param) {
    const auto* data = std::any_cast<BadgeData>(&param);
    if (data && data->type == Type) SetActive(data->number > 0);
}

void BadgeUI::PlayAnim() {
    if (IsActive()) {
        engine::Transform& background = imageBG->transform;
        engine::TweenScale(background, SCALE, timeScale).SetEase(engine::Ease::OutElastic).OnComplete([&background] {
            background.SetLocalScale(1);
        });
    }
    // Outside the test, so a hidden dot keeps its timer.
    Invoke(&BadgeUI::PlayAnim, timePlayAnimation);
}
