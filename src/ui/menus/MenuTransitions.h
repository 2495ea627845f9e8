#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/runtime/Tween.h"

// Animates a menu or a dialog in and out, also while the game is paused. Without a panel it does nothing, and never
// calls back.
class BaseMenuTransition : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;  // the panel that moves
    float enterDuration = 0.3f;
    engine::Ease enterEase = engine::Ease::Linear;
    float exitDuration = 0.3f;
    engine::Ease exitEase = engine::Ease::Linear;

    void EnterTransition(engine::Action onDone);
    void ExitTransition(engine::Action onDone);
    float GetEnterDuration() const { return enterDuration; }
    float GetExitDuration() const { return exitDuration; }

protected:
    // By default the panel grows from nothing.
    virtual engine::Tween StartEnter(engine::RectTransform& panel);
    virtual engine::Vec2 ExitPosition(const engine::RectTransform& panel) const = 0;
};

// Scales in, and leaves by moving to its anchor.
class MenuBoxTransition final : public BaseMenuTransition {
    engine::Vec2 ExitPosition(const engine::RectTransform&) const override { return {}; }
};

// Scales in or slides in, and slides out to an edge or a corner of the screen.
class MenuSlideTransition final : public BaseMenuTransition {
public:
    enum class TransitionDirection { LEFT, RIGHT, TOP, BOTTOM, LEFT_DOWN, LEFT_UP, RIGHT_DOWN, RIGHT_UP };

    bool currentPositionTarget = true;  // the target is where the panel stands when this is created
    engine::Vec2 target{};
    bool ScaleUpEnterTransition = true;
    TransitionDirection enterTransition = TransitionDirection::TOP;
    TransitionDirection exitTransition = TransitionDirection::RIGHT;

    // An anchored position off the screen.
    engine::Vec2 GetPositionByDirection(TransitionDirection direction, engine::Vec2 position) const;

private:
    void OnCreate() override;
    engine::Tween StartEnter(engine::RectTransform& panel) override;
    engine::Vec2 ExitPosition(const engine::RectTransform& panel) const override;
};
