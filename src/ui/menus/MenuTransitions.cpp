/*
 * Runs the enter and exit tweens of a panel. The base class applies easing, unscaled time and the
 * callback, while subclasses supply only the enter tween and the position to leave for.
 */
#include "ui/menus/MenuTransitions.h"

#include "engine/runtime/Screen.h"
#include "ui/effects/RectTweens.h"

using engine::Vec2;

void BaseMenuTransition::EnterTransition(engine::Action onDone) {
    if (rectTransform) StartEnter(*rectTransform).SetEase(enterEase).SetUnscaled().OnComplete(std::move(onDone));
}

void BaseMenuTransition::ExitTransition(engine::Action onDone) {
    if (!rectTransform) return;
    TweenAnchoredPosition(*rectTransform, ExitPosition(*rectTransform), exitDuration)
        .SetEase(exitEase)
        .SetUnscaled()
        .OnComplete(std::move(onDone));
}

engine::Tween BaseMenuTransition::StartEnter(engine::RectTransform& panel) {
    panel.transform.SetLocalScale(0);
    return engine::TweenScale(panel.transform, 1, enterDuration);
}

Vec2 MenuSlideTransition::GetPositionByDirection(TransitionDirection direction, Vec2 position) const {
    // For a 1080 x 1920 screen and a 400 x 600 panel this is (1480, 2520). LEFT then gives x =
    // -740, which puts the right edge of a panel with centred anchor and pivot at -540, just on
    // the screen's edge. TOP uses the full 2520, twice what is needed.
    const Vec2 reach = engine::GetScreen().Size() + rectTransform->SizeDelta();
    switch (direction) {
        case TransitionDirection::LEFT: return {-reach.x / 2, position.y};
        case TransitionDirection::RIGHT: return {reach.x / 2, position.y};
        case TransitionDirection::TOP: return {position.x, reach.y};
        case TransitionDirection::BOTTOM: return {position.x, -reach.y};
        case TransitionDirection::LEFT_DOWN: return -reach;
        case TransitionDirection::LEFT_UP: return {-reach.x, reach.y};
        case TransitionDirection::RIGHT_DOWN: return {reach.x, -reach.y};
        case TransitionDirection::RIGHT_UP: return reach;
    }
    return position;
}

void MenuSlideTransition::OnCreate() {
    // Read before a transition has moved the panel; later the position could be one off the
    // screen.
    if (rectTransform && currentPositionTarget) target = rectTransform->AnchoredPosition();
}

engine::Tween MenuSlideTransition::StartEnter(engine::RectTransform& panel) {
    if (ScaleUpEnterTransition) return BaseMenuTransition::StartEnter(panel);
    panel.SetAnchoredPosition(GetPositionByDirection(enterTransition, target));
    return TweenAnchoredPosition(panel, target, enterDuration);
}

Vec2 MenuSlideTransition::ExitPosition(const engine::RectTransform& panel) const {
    // Starting from the current position keeps the other coordinate, so an exit to an edge runs
    // straight along one axis.
    return GetPositionByDirection(exitTransition, panel.AnchoredPosition());
}
