#pragma once

#include "core/Singleton.h"

// Brings the current stage's map into the battle scene as soon as that is created.
class LevelLoadoutManager final : public SceneSingleton<LevelLoadoutManager> {
public:
    int testLevelId = -1;  // the stage for a scene that was opened without one
    engine::Ref<engine::Object> levelGO;

    // Null, without a word, for a stage that has no map.
    engine::Object* LoadLevel(int id);

private:
    void OnCreate() override;
};
