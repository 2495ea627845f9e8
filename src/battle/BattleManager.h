#pragma once

#include "core/GameTypes.h"
#include "core/Singleton.h"

class Zone;
struct Hit;

// One match, as this client plays it: counts the deaths, and ends it in victory or defeat.
class BattleManager final : public SceneSingleton<BattleManager> {
public:
    engine::Ref<Zone> zone;
    bool isPlaying = false;  // from the scene's first frame until victory or defeat
    bool isVictory = false;
    // Each is raised once its popup is shown.
    engine::Event<> OnVictoryPopupShow;
    engine::Event<> OnDefeatPopupShow;

    // False also outside a battle scene. Hits count only while it is true.
    static bool IsMatchPlaying() {
        const BattleManager* manager = Instance();
        return manager && manager->isPlaying;
    }
    bool IsOver() const { return isOver; }

    // Once the local hero exists.
    void Init();
    // Gives the local hero the boost, if it is one that applies at once.
    static void CheckBoostItem(BoostItemType type);
    // Both do nothing behind the load-map screen, or once the match is over. The popup follows a second later.
    void Victory();
    void Defeat();
    // The connection is lost: from now on nothing that happens here ends the match, and a result still waiting for its
    // popup is shown at once, beneath the message that follows.
    void Abandon();
    void TestOnVictory() { Victory(); }
    void TestOnDefeat() { Defeat(); }

private:
    void OnStart() override { isPlaying = true; }
    void OnDisable() override;

    void HandleOnStartBattle();
    void HandleOnUnitDead(const Hit& hit);
    bool CanEnd() const;
    void End(bool hasWon);
    void ShowResult();
    engine::Routine NoteKills();
    engine::Routine IEMoveEffect(engine::Vec3 start, engine::Vec3 end, float duration, engine::Action callback);

    bool isOver = false;
    // From the end until the popup shows, what the popup would pay from, should the scene go first.
    bool isResultDue = false;
    int killsAtEnd = 0;
    int living = 0;
};
