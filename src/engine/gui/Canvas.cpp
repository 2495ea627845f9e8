/*
 * Fits an outermost screen canvas to the window: the scale comes from the window's size over the
 * reference, goes onto the transform, and the rectangle gets the window's size in units.
 * UpdateLayout leaves nested and world canvases alone, and ScaleFactor asks the outermost canvas
 * for all of them.
 */
#include "engine/gui/Canvas.h"

#include "engine/gui/GuiSystem.h"
#include "engine/runtime/Screen.h"

namespace engine {
namespace {

float ScaleFor(Vec2 referenceResolution, std::optional<float> match) {
    const Vec2 ratio = glm::max(GetScreen().Size(), 1.0f) / referenceResolution;
    // For a ratio of (1, 2), unset gives 1 and a match of 0.5 gives about 1.41.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

}  // namespace

void CanvasScaler::SetMatchWidthOrHeight(std::optional<float> value) {
    match = value;
    if (auto* canvas = object.Get<Canvas>()) canvas->UpdateLayout();
}

float CanvasScaler::ScaleFactor() const { return ScaleFor(referenceResolution, match); }

Canvas* Canvas::RootOf(const Object& element) {
    Canvas* outer = element.Parent() ? RootOf(*element.Parent()) : nullptr;
    // An enclosing canvas wins over the element's own.
    return outer ? outer : element.Get<Canvas>();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = RootOf(object)->object.Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : ScaleFor(CanvasScaler::defaultResolution, std::nullopt);
}

void Canvas::UpdateLayout() {
    RectTransform& rect = GetRect();
    if (mode != CanvasMode::Screen || RootOf(object) != this) return;
    const float scale = ScaleFactor();
    const Vec2 window = GetScreen().Size();
    if (transform.LocalScale() != Vec3(scale)) transform.SetLocalScale(scale);
    // A 3840 x 2160 window at scale 2 gets 1920 x 1080 units.
    rect.SetLayout(RectLayout::CenteredAt(anchor::center, window / 2.0f, window / scale));
}

void Canvas::OnEnable() {
    UpdateLayout();
    GetGui().AddCanvas(*this);
}

void Canvas::OnDisable() { GetGui().RemoveCanvas(*this); }

}  // namespace engine
