/*
 * Flattens the canvases' object trees into one list in drawing order and answers which element a
 * point hits. The constructor gives each root canvas to AddRoot, which sets its place on the
 * screen; Add then walks down the tree, laying out an object's widgets before it reads the
 * rectangle, and hands style, clip and transform on to the children by value. The cover is looked
 * for only after sorting, since `cover` is an index into the list.
 */
#include "engine/gui/GuiView.h"

#include "engine/graphics/Camera.h"
#include "engine/gui/Pointer.h"
#include "engine/runtime/Screen.h"

namespace engine {
namespace {

// How far from the window, in canvas units, the pin of a world canvas may be while some of it still shows.
constexpr float worldCanvasReach = 500;

// Keeps only the x and y of the turned axes, so a turn out of the plane shows as foreshortening:
// 60 degrees about y shrinks the right axis to 0.5.
Affine2 LocalMotion(const Transform& transform) {
    const Quat rotation = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale();
    return {Vec2(transform.LocalPosition()), Vec2(rotation * worldRight) * scale.x, Vec2(rotation * worldUp) * scale.y};
}

bool TakesTouches(const GuiElement& element) {
    if (element.graphic) return element.graphic->raycastTarget;
    return element.object->Get<PressHandler>() || element.object->Get<DragHandler>();
}

bool PassesFilters(const GuiElement& element, Vec2 screenPoint) {
    for (const Object* object = element.object; object; object = object->Parent()) {
        for (RaycastFilter* filter : object->GetAll<RaycastFilter>()) {
            if (!filter->IsRaycastLocationValid(screenPoint, element.camera)) return false;
        }
    }
    return true;
}

}  // namespace

GuiView::GuiView(std::span<const Ref<Canvas>> canvases) : clips{{.bounds = {{}, GetScreen().Size()}}} {
    // A copy: laying a list out makes cells, and they may bring canvases.
    for (Canvas* canvas : std::vector(canvases.begin(), canvases.end())) {
        // Add reaches nested canvases from their root; taken here too, they would be listed twice.
        if (canvas && Canvas::RootOf(canvas->object) == canvas) AddRoot(*canvas);
    }
    // World canvases have a camera, so their key starts with false and puts them behind the
    // window's canvases whatever their order: (false, 10) comes before (true, 0). Being stable,
    // the sort keeps parents before children of the same order.
    std::ranges::stable_sort(elements, {}, [](const GuiElement& element) {
        return std::pair(element.camera == nullptr, element.sortingOrder);
    });
    for (size_t i = 0; i < elements.size(); ++i) {
        if (HidesWindow(elements[i])) cover = i;
    }
}

void GuiView::AddRoot(Canvas& canvas) {
    const float scale = canvas.ScaleFactor();
    GuiElement root{.toScreen = {GetScreen().Size() / 2.0f, {scale, 0}, {0, scale}}, .canvasScale = scale};
    if (canvas.mode == CanvasMode::World) {
        root.camera = canvas.worldCamera ? canvas.worldCamera.Get() : Camera::Main();
        if (!root.camera) return;
        const Vec3 pin = root.camera->WorldToScreen(canvas.transform.Position());
        const Vec2 reach(worldCanvasReach * scale);
        // A pin behind the camera or too far outside the window drops the whole canvas; at a scale
        // of 1.5 the reach is 750 pixels.
        if (pin.z <= 0 || !Rect{-reach, GetScreen().Size() + reach}.Contains(Vec2(pin))) return;
        root.toScreen.origin = glm::round(Vec2(pin));
    }
    Add(canvas.object, root);
}

void GuiView::Add(Object& object, GuiElement element) {
    const bool isRoot = element.object == nullptr;
    element.object = &object;
    element.graphic = nullptr;
    const Mask* mask = nullptr;
    for (Widget* widget : object.GetAll<Widget>()) {
        const auto* canvas = dynamic_cast<Canvas*>(widget);
        if (canvas && !canvas->IsEnabled()) return;
        if (!widget->IsEnabled()) continue;
        RectOf(object);  // a widget on a bare object gets the default rectangle
        widget->UpdateLayout();
        widget->Restyle(element.appearance);
        if (canvas) element.sortingOrder = canvas->sortingOrder;
        if (!element.graphic) element.graphic = dynamic_cast<Graphic*>(widget);
        if (!mask) mask = dynamic_cast<Mask*>(widget);
    }

    auto* rect = object.Get<RectTransform>();
    if (rect) rect->Refresh();
    if (!isRoot) element.toScreen = element.toScreen * LocalMotion(object.transform);
    // An object scaled to nothing could not be mapped back from the screen in IsHit, so it is left
    // out along with its children.
    if (!std::isnormal(element.toScreen.Determinant())) return;
    if (rect) {
        element.rect = rect->LocalRect();
        elements.push_back(element);
    }
    if (mask) {
        // The element itself is already listed with its parent's clip; the narrowed copy made here
        // holds only for what lies below it in the tree.
        clips.push_back(ClipOf(element));
        clips.back().Intersect(element.toScreen, element.rect, mask->radius);
        element.clip = static_cast<int>(clips.size()) - 1;
    }
    for (Object* child : object.Children()) {
        if (child->IsActive()) Add(*child, element);
    }
}

Rect GuiView::ShownBounds(const GuiElement& element) const {
    return element.toScreen.Bounds(element.rect).Intersection(ClipOf(element).bounds);
}

bool GuiView::HidesWindow(const GuiElement& element) const {
    if (!element.graphic || element.clip != 0 || element.appearance.alpha < 1) return false;
    const Vec2 uncovered = clips.front().bounds.Size() - ShownBounds(element).Size();
    // A tilted rectangle's bounds can span the window while the window's corners stay bare, hence
    // IsUpright.
    return uncovered.x < 0.5f && uncovered.y < 0.5f && element.toScreen.IsUpright() && element.graphic->IsOpaque();
}

Object* GuiView::Raycast(Vec2 screenPoint) const {
    // Searches the whole list, not just Visible(), because a graphic that covers the window may
    // still let touches through.
    const auto hit = std::find_if(elements.rbegin(), elements.rend(),
                                  [&](const GuiElement& element) { return IsHit(element, screenPoint); });
    return hit == elements.rend() ? nullptr : hit->object;
}

bool GuiView::IsHit(const GuiElement& element, Vec2 screenPoint) const {
    return element.appearance.blocksRaycasts && element.rect.Contains(element.toScreen.Revert(screenPoint)) &&
           ClipOf(element).Contains(screenPoint) && TakesTouches(element) && PassesFilters(element, screenPoint);
}

}  // namespace engine
