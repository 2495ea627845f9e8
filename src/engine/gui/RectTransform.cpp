/*
 * Turns anchors, pivot, position and size delta into a transform position, and passes changes of
 * size down the tree. Setters change `layout` and end in Place, some by way of Refresh, which
 * first takes in any move made directly on the transform.
 */
#include "engine/gui/RectTransform.h"

namespace engine {
namespace {

// Looks through objects without a rectangle, but stops at each rectangle found, as that one passes
// its own change on.
void RefreshRectsBelow(const Object& object) {
    for (const Object* child : object.Children()) {
        if (auto* rect = child->Get<RectTransform>()) {
            rect->Refresh();
        } else {
            RefreshRectsBelow(*child);
        }
    }
}

}  // namespace

RectLayout RectTransform::Layout() const {
    RectLayout current = layout;
    current.position = AnchoredPosition();
    return current;
}

void RectTransform::SetLayout(const RectLayout& value) {
    layout = value;
    Place();
}

// If the transform was placed at 50 and has since been moved to 60, a layout position of 10 reads
// as 20.
Vec2 RectTransform::AnchoredPosition() const { return layout.position + (Vec2(transform.LocalPosition()) - placedAt); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    layout.position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    layout.sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    layout.pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    Refresh();
}

Vec2 RectTransform::Size() const {
    if (layout.anchorMin == layout.anchorMax) return layout.sizeDelta;
    return ParentRect().Size() * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    // Takes off what the anchors already give: in a parent 200 wide with anchors at 0 and 1, a
    // width of 150 needs a delta of -50.
    SetSizeDelta(size - ParentRect().Size() * (layout.anchorMax - layout.anchorMin));
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * layout.pivot, size * (1.0f - layout.pivot)};
}

Rect RectTransform::RectInParent() const {
    const Rect rect = LocalRect();
    const Vec2 position(transform.LocalPosition());
    return {rect.min + position, rect.max + position};
}

void RectTransform::SetCornerInParent(Vec2 bottomLeft) {
    // Brings `layout.position` in line with the transform and the present parent; the shift below
    // would otherwise start from a stale position.
    Refresh();
    SetAnchoredPosition(layout.position + bottomLeft - RectInParent().min);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Vec2(transform.InverseTransformPoint({screenPoint, 0}));
}

void RectTransform::Refresh() { SetAnchoredPosition(AnchoredPosition()); }

Rect RectTransform::ParentRect() const {
    const auto* parent = object.Parent() ? object.Parent()->GetInParents<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::Place() {
    const Rect parent = ParentRect();
    placedAt =
        parent.min + parent.Size() * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot) + layout.position;
    const Vec3 position{placedAt, transform.LocalPosition().z};
    if (position != transform.LocalPosition()) transform.SetLocalPosition(position);

    const Rect rect = LocalRect();
    // Children are placed in this rectangle's own space, so a mere move leaves them right and only
    // a changed rectangle is passed down.
    if (std::exchange(placedRect, rect) != rect) RefreshRectsBelow(object);
}

}  // namespace engine
