#pragma once

#include <optional>

#include "engine/gui/Pointer.h"
#include "engine/gui/Widget.h"

namespace engine {

enum class ScrollLimit { Elastic, Clamped, None };

// Lets the player drag, fling and wheel a child across its own rectangle; a Mask beside it hides the rest. Content
// smaller than the view rests at the top left. It runs on unscaled time.
class ScrollView final : public Widget, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;  // a direct child
    bool horizontal = true;
    bool vertical = true;
    ScrollLimit limit = ScrollLimit::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed that a fling keeps after a second
    float wheelStep = 140;            // canvas units a notch
    Vec2 velocity{};                  // of the content, in canvas units a second

    // 0 shows the content's left or bottom end, 1 its right or top. Neither reading nor setting is held to that.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    bool IsDragging() const { return grip.has_value(); }

    void OnDragReady(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

private:
    // The finger that drags, and where on the content it holds.
    struct Grip {
        int pointerId = 0;
        Vec2 offset{};
        Vec2 lastPosition{};  // the content's, a frame ago
    };

    void OnDisable() override;
    void OnLateFrame() override;
    void Coast(float seconds);
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    // The content's anchored positions at which it does not overshoot.
    Rect Travel() const;
    Vec2 Limited(Vec2 position) const;

    std::optional<Grip> grip;
    Vec2 wheelDebt{};  // still to be scrolled for the notches turned
};

}  // namespace engine
