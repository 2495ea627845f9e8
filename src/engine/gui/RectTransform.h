#pragma once

#include "engine/gui/RectLayout.h"
#include "engine/runtime/Object.h"

namespace engine {

// Makes an object a rectangle of the GUI, placed by anchors in the nearest rectangle above it. The transform stands
// on the pivot, and moving either moves both; turn and scale an element through its transform. On a screen canvas,
// world positions are window pixels. Nothing runs per frame: a change is passed down when it is made.
class RectTransform final : public Component {
public:
    RectLayout Layout() const;
    void SetLayout(const RectLayout& value);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return layout.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const { return layout.pivot; }
    // These two keep the anchored position and the size delta, so the rectangle may move.
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);

    Vec2 Size() const;
    // Sets the size delta that gives this size with the present anchors.
    void SetSize(Vec2 size);
    // In its own space, where the pivot is (0, 0).
    Rect LocalRect() const;
    // In its parent's space, leaving its own scale and rotation aside.
    Rect RectInParent() const;
    // Moves it so that RectInParent starts there.
    void SetCornerInParent(Vec2 bottomLeft);
    // A point of the window in its own space. For screen canvases.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    // Catches up with a new parent. Enabling and drawing do so by themselves.
    void Refresh();

private:
    void OnCreate() override { Refresh(); }
    void OnEnable() override { Refresh(); }

    Rect ParentRect() const;
    void Place();

    RectLayout layout;
    Vec2 placedAt{};  // the transform's local position when it was last placed; any difference is a move by others
    Rect placedRect;
};

// The object's rectangle, added if it has none.
inline RectTransform& RectOf(Object& object) { return object.GetOrAdd<RectTransform>(); }

}  // namespace engine
