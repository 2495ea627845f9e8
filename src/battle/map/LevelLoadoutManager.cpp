/*
 * Picks the stage number when the scene is created and instantiates the map template found under
 * that number's path.
 */
#include "battle/map/LevelLoadoutManager.h"

#include "core/Constants.h"
#include "core/PathConstants.h"
#include "engine/runtime/Resources.h"

void LevelLoadoutManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    const int id = ConstantCurrentLevel::Instance().currentLevelId;
    LoadLevel(id < 0 ? testLevelId : id);
}

engine::Object* LevelLoadoutManager::LoadLevel(int id) {
    const std::string path = PathConstants::BattleRoyal(id);
    // levelGO keeps its earlier value when no template is found.
    if (!engine::GetResources().FindTemplate(path)) return nullptr;
    levelGO = engine::Instantiate(path);
    return levelGO;
}
