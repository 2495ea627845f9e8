/*
 * Turns the child objects of four containers into lists of points at creation, and hands the
 * camera its limits and starting rotation on start.
 */
#include "battle/map/MapController.h"

#include "battle/camera/BattleCamera.h"

namespace {

MapController::Points ChildrenOf(const engine::Transform* container, engine::Search search) {
    MapController::Points points;
    if (!container) return points;
    for (engine::Object* child : container->object.Children()) {
        // A child of a switched-off container is inactive in the hierarchy too, so an Active
        // search of such a container yields no points.
        if (search == engine::Search::All || child->IsActiveInHierarchy()) points.emplace_back(child->transform);
    }
    return points;
}

}  // namespace

void MapController::OnCreate() {
    SceneSingleton::OnCreate();
    expPos = ChildrenOf(expPosContainer, engine::Search::All);
    unitPos = ChildrenOf(unitPosContainer, engine::Search::Active);
    aiPos = ChildrenOf(aiPosContainer, engine::Search::Active);
    shieldPos = ChildrenOf(shieldPosContainer, engine::Search::Active);
}

void MapController::OnStart() {
    if (BattleCamera* camera = BattleCamera::Instance()) camera->Init(minSizeCamera, maxSizeCamera, startRotation);
}
