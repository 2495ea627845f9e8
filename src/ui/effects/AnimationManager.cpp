/*
 * Slides each item of a panel in from beyond an edge to its resting place.
 */
#include "ui/effects/AnimationManager.h"

void AnimationManager::ShowAnim(const engine::Action& callback) {
    const bool isFirstShow = !std::exchange(isInit, true);
    for (MenuAnimationItem& item : menuAnimationItems) {
        engine::RectTransform& rect = *item.itemRect;
        // Read only once, since a later show may find the item still halfway through a slide.
        if (isFirstShow) item.posDefault = rect.AnchoredPosition();
        const engine::Vec2 start = PositionBeyondEdge(rect, menuAnimationTypePos, rect.AnchoredPosition());
        SlideAnimation(rect, start, item.posDefault, item.timeSlideIn, callback);
    }
}
