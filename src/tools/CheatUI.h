#pragma once

#include "core/Singleton.h"

// The testers' cheats, one operation to a button. All but the reload and the two languages need `canCheat`. One that
// needs the showcase or a battle does nothing where there is none.
class CheatUI final : public SceneSingleton<CheatUI> {
public:
    engine::Ref<engine::Object> contentGo;
    engine::Ref<engine::Object> buttonGo;
    bool canCheat = false;  // replaced at the start by the test flag, where there is a GameSetup

    void OnClickCheatBtn();
    void UnlockAllEquip();
    void UnlockEquip();
    void UnlockAllHero();
    void UnlockTalent();
    void AddExpEquip();
    void AddExpHero();
    void ClearData();
    void ReloadCurrentScene();
    void LanguageEN() { SwitchLanguage(0); }
    void LanguageVI() { SwitchLanguage(1); }
    void UnlockAll();
    // The hero on show.
    void UnlockHero();
    void ShowPopupVictory();
    void ShowPopupDefeat();
    void AddCurrency();
    void NewDay();
    void AddRankScore();

private:
    void OnStart() override;
    // Runs an edit so many times, in one write, and has the hero screens redraw.
    void Edit(void (*edit)(), int times = 1) const;
    static void SwitchLanguage(std::size_t index);
};
