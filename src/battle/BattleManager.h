#pragma once

#include "core/Singleton.h"

// One match, as this client plays it.
class BattleManager final : public SceneSingleton<BattleManager> {
public:
    bool isPlaying = false;  // from the scene's first frame until victory or defeat
    bool isVictory = false;

    // False also outside a battle scene. Hits count only while it is true.
    static bool IsMatchPlaying() {
        const BattleManager* manager = Instance();
        return manager && manager->isPlaying;
    }

    void Init();
    void Victory();
    void Defeat();

private:
    void OnStart() override { isPlaying = true; }
};
