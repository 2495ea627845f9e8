/*
 * Works out where a rectangle lies just outside an edge, and slides it between two anchored
 * positions with a tween.
 */
#include "ui/effects/EdgeSlide.h"

#include "ui/effects/RectTweens.h"

engine::Vec2 PositionBeyondEdge(const engine::RectTransform& rect, MenuAnimationTypePos edge, engine::Vec2 along) {
    // Half the size is enough because the pivot is central: a height of 100 at TOP gives y = 50.
    const engine::Vec2 half = rect.Size() / 2.0f;
    switch (edge) {
        case MenuAnimationTypePos::TOP: return {along.x, half.y};
        case MenuAnimationTypePos::RIGHT: return {half.x, along.y};
        case MenuAnimationTypePos::BOTTOM: return {along.x, -half.y};
        case MenuAnimationTypePos::LEFT: return {-half.x, along.y};
    }
    return along;
}

void SlideAnimation(engine::RectTransform& rect, engine::Vec2 start, engine::Vec2 end, float timeSlide,
                    engine::Action callBack) {
    // Without a duration the rectangle goes straight to its end, with no jump to the start.
    rect.SetAnchoredPosition(timeSlide > 0 ? start : end);
    engine::Sequence(rect)
        .Append(TweenAnchoredPosition(rect, end, timeSlide))
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled()
        .OnComplete(std::move(callBack));
}
