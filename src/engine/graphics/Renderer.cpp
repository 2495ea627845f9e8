/*
 * Collects what renderers show into a sorted draw list. GatherScene poses the animators first and
 * fills in the view before calling Gather, whose lifting of decals needs the eye.
 */
#include "engine/graphics/Renderer.h"

#include "engine/animation/Animated.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Scene.h"

namespace engine {

void Gather(std::span<Renderer* const> renderers, DrawList& list) {
    for (const auto step : {&Renderer::Prepare, &Renderer::Draw}) {
        for (Renderer* renderer : renderers) {
            if (renderer->IsEnabled()) (renderer->*step)(list);
        }
    }
    // Lifts decals toward the eye so they win over the surface they lie on; this waits until every
    // renderer has drawn.
    for (SpriteVertex& vertex : list.decals.vertices) {
        vertex.position += Normalized(list.view.eye - vertex.position) * decalLift;
    }
    list.Sort();
}

DrawList GatherScene() {
    PoseAnimators();
    DrawList list;
    const Camera* camera = Camera::Main();
    if (!camera) return list;
    list.view = camera->GetView();
    list.background = camera->background;
    list.time = GameTime();
    Gather(GetScene().FindComponents<Renderer>(), list);
    return list;
}

}  // namespace engine
