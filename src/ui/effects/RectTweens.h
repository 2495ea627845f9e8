/*
 * Tweens a rectangle's anchored position through a getter and a setter, which both keep a
 * reference to the rectangle.
 */
#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/runtime/Tween.h"

inline engine::Tween TweenAnchoredPosition(engine::RectTransform& rect, engine::Vec2 end, float duration) {
    return engine::TweenValue(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](engine::Vec2 position) { rect.SetAnchoredPosition(position); }, end, duration);
}
