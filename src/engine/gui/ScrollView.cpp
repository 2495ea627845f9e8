/*
 * Moves the content by drag, fling and wheel. While a finger holds it, OnDrag sets the position
 * and OnLateFrame measures the speed; once the grip is gone, Coast carries that speed on, pays off
 * the wheel debt and brings overshoot back. Both work on the content's anchored position and take
 * its limits from Travel.
 */
#include "engine/gui/ScrollView.h"

#include "engine/runtime/Clock.h"

namespace engine {
namespace {

constexpr float restingSpeed = 4;
constexpr float restingDistance = 0.1f;
constexpr float stretchResistance = 0.5f;  // the share of a pull past the end that the content follows at first
// Rates of exponential change, a second.
constexpr float springRate = 14;
constexpr float overshootBrakeRate = 30;
constexpr float wheelRate = 18;
constexpr float velocityTrackingRate = 25;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

Rect ScrollView::Travel() const {
    const Rect view = GetRect().LocalRect();
    const Rect shown = content->RectInParent();
    const Vec2 range = glm::max(shown.Size() - view.Size(), 0.0f);
    // The anchored position at which the top left corners meet, wherever the content is now. From
    // there it can travel left and up by as much as it is larger than the view.
    const Vec2 start = content->AnchoredPosition() + Vec2(view.min.x - shown.min.x, view.max.y - shown.max.y);
    return {start - Vec2(range.x, 0), start + Vec2(0, range.y)};
}

Vec2 ScrollView::Limited(Vec2 position) const {
    if (limit == ScrollLimit::None) return position;
    const Rect travel = Travel();
    return glm::mix(position, glm::clamp(position, travel.min, travel.max), glm::bvec2(horizontal, vertical));
}

float ScrollView::NormalizedPosition(Axis axis) const {
    const int i = static_cast<int>(axis);
    const Rect travel = Travel();
    return travel.Size()[i] > 0 ? (travel.max[i] - content->AnchoredPosition()[i]) / travel.Size()[i] : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const int i = static_cast<int>(axis);
    const Rect travel = Travel();
    Vec2 target = content->AnchoredPosition();
    // With no room to travel both ends are the same, and the content goes to the top left.
    target[i] = travel.Size()[i] > 0 ? Mix(travel.max[i], travel.min[i], position) : travel.min[i];
    content->SetAnchoredPosition(target);
    velocity[i] = wheelDebt[i] = 0;
}

void ScrollView::OnDragReady(const PointerEvent&) { velocity = wheelDebt = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (grip || !content) return;
    const Vec2 position = content->AnchoredPosition();
    // Holds the point where the finger was before this event's movement, so that the movement is
    // not lost to the drag.
    grip = Grip{event.pointerId, position - GetRect().ScreenToLocal(event.position - event.delta), position};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip || grip->pointerId != event.pointerId) return;
    const Vec2 pulled = glm::mix(content->AnchoredPosition(), GetRect().ScreenToLocal(event.position) + grip->offset,
                                 glm::bvec2(horizontal, vertical));
    Vec2 position = Limited(pulled);
    if (limit == ScrollLimit::Elastic) {
        const Vec2 stretch = (pulled - position) * stretchResistance;
        // The further the pull, the less it adds, and the stretch stays below the view's size: 200
        // past the end of a view of 300 is halved to 100, then shown as 75.
        position += stretch / (1.0f + glm::abs(stretch) / glm::max(GetRect().Size(), 1.0f));
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (grip && grip->pointerId == event.pointerId) grip.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    // Most mice have one wheel, so it also serves a view that only scrolls sideways.
    const Vec2 steps = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    wheelDebt += steps * wheelStep * Axes();
    velocity = {};
}

void ScrollView::OnDisable() {
    // A grip left over would make OnBeginDrag refuse the next finger.
    grip.reset();
    velocity = wheelDebt = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = UnscaledDeltaTime();
    if (!content || seconds <= 0) return;
    if (!grip) return Coast(seconds);
    const Vec2 position = content->AnchoredPosition();
    const Vec2 speed = (position - std::exchange(grip->lastPosition, position)) / seconds;
    // Smooths the speed over several frames, so that one uneven frame does not decide the fling.
    // At 60 frames a second about 66% of the old value stays each frame; a finger held still lets
    // it die away.
    velocity = inertia ? Mix(speed, velocity, Decay(velocityTrackingRate, seconds)) : Vec2(0);
}

void ScrollView::Coast(float seconds) {
    const Vec2 start = content->AnchoredPosition();
    Vec2 position = start + velocity * Axes() * seconds;
    velocity *= std::pow(decelerationRate, seconds);
    if (glm::length(velocity) < restingSpeed) velocity = {};

    if (wheelDebt != Vec2(0)) {
        const Vec2 left = glm::length(wheelDebt) < restingDistance ? Vec2(0) : wheelDebt * Decay(wheelRate, seconds);
        // Moves by the part of the debt paid in this frame: of 140, about 104 is left after a
        // sixtieth of a second and 36 is scrolled. The wheel does not stretch past the ends, even
        // when the limit is elastic.
        position = Limited(position + std::exchange(wheelDebt, left) - left);
    }

    const Vec2 inside = Limited(position);
    for (const int axis : {0, 1}) {
        // Zero on an axis that does not scroll, because Limited leaves it alone.
        const float overshoot = position[axis] - inside[axis];
        if (overshoot == 0) continue;
        const bool springs = limit == ScrollLimit::Elastic && std::abs(overshoot) > restingDistance;
        position[axis] = inside[axis] + (springs ? overshoot * Decay(springRate, seconds) : 0);
        velocity[axis] *= springs ? Decay(overshootBrakeRate, seconds) : 0;
    }
    if (position != start) content->SetAnchoredPosition(position);
}

}  // namespace engine
