/*
 * Counts the deaths of a match and takes this client through its end. A death leads to Victory or
 * Defeat, both pass through End, and after a second of close-up ShowResult brings the popup.
 * isPlaying lets the first outcome stand and shuts out later ones. isResultDue is set in End, and
 * whoever exchanges it for false settles the result: ShowResult with the popup, or OnDisable by
 * paying directly when the scene goes first.
 */
#include "battle/BattleManager.h"

#include <utility>

#include "battle/BattleEventManager.h"
#include "battle/CanvasMainBattle.h"
#include "battle/camera/BattleCamera.h"
#include "battle/popups/ResultPopups.h"
#include "battle/zone/Zone.h"
#include "combat/boosts/EnvironmentSkillManager.h"
#include "core/Constants.h"
#include "core/EventDispatcher.h"
#include "core/Log.h"
#include "data/save/BaseRoamingData.h"
#include "engine/runtime/App.h"
#include "screens/loading/PanelLoadMap.h"
#include "ui/effects/EaseUI.h"
#include "ui/panels/UIMenuManager.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

namespace {

constexpr engine::Vec3 closeView{1.08f, 0.38f, 5.2f};
constexpr float closeViewSeconds = 1;

void SetCameraOffset(engine::Vec3 offset) {
    if (const BattleCamera* camera = BattleCamera::Instance()) camera->GetCameraOffset().offset = offset;
}

}  // namespace

void BattleManager::Init() {
    BattleEventManager::Instance().OnUnitDead.Add(this, &BattleManager::HandleOnUnitDead);
    if (CanvasMainBattle* canvas = CanvasMainBattle::Instance()) {
        canvas->onStartBattle.Add(this, &BattleManager::HandleOnStartBattle);
    }
}

void BattleManager::OnDisable() {
    // The App outlives the scene, and a listener left on it would call a manager that is gone.
    engine::App::Current().onQuit.RemoveAll(this);
    // By now the units and the popups may be gone, so it pays from what it noted.
    if (std::exchange(isResultDue, false)) ResultPopup::PayUnseen(isVictory, killsAtEnd, living);
    BattleEventManager::Instance().OnUnitDead.RemoveAll(this);
    if (CanvasMainBattle* canvas = CanvasMainBattle::Instance()) canvas->onStartBattle.RemoveAll(this);
}

// The reward is used up, or "try again" would carry it into an online match.
void BattleManager::HandleOnStartBattle() {
    const std::optional<BaseItem> reward = std::exchange(ConstantCurrentLevel::Instance().AdReward, std::nullopt);
    if (!reward) return;
    // The reward is spent by now, even if it is of another type and does nothing.
    if (reward->type != ItemType::BoostItem) return Log::Error("Can not find BaseItem");
    CheckBoostItem(static_cast<BoostItemType>(reward->id));
}

void BattleManager::CheckBoostItem(BoostItemType type) {
    EnvironmentSkillManager* boosts = EnvironmentSkillManager::Instance();
    DynamicUnit* hero = UnitManager::LocalHero();
    if (!boosts || !hero) return;
    if (type == BoostItemType::Damage) boosts->IncreaseDamage(nullptr, hero);
    if (type == BoostItemType::Speed) boosts->IncreaseMoveAndAttackSpeed(nullptr, hero);
    if (type == BoostItemType::CritRate) boosts->IncreaseCritRate(nullptr, hero);
}

void BattleManager::HandleOnUnitDead(const Hit& hit) {
    // Every death is counted, also those after the end or behind the load-map screen, where CanEnd
    // keeps them from deciding anything.
    living = --UnitManager::Instance()->playerLiveCount;
    engine::LogInfo("PlayerLiveCount :" + std::to_string(living));
    // The local hero comes first: if its death leaves one unit alive, that is this player's
    // defeat, not a victory.
    if (hit.victim == UnitManager::LocalHero()) {
        Defeat();
    } else if (living <= 1 && CanEnd()) {
        BaseRoamingData::SaveTogether([this] {
            // Victory goes before the event, so that listeners find the match already ended and
            // won.
            Victory();
            EventDispatcherExtension::PostEvent(this, EventID::Win);
        });
    }
}

bool BattleManager::CanEnd() const { return isPlaying && !PanelLoadMap::IsOpen(); }

void BattleManager::Victory() {
    // Checked again because TestOnVictory gets here without HandleOnUnitDead.
    if (!CanEnd()) return;
    End(true);
    if (DynamicUnit* hero = UnitManager::LocalHero()) {
        hero->StopMoveAll();
        hero->SetAnimation(AnimationType::VICTORY);
    }
    BaseRoamingData& save = BaseRoamingData::Instance();
    // The level is saved here and not with the popup, so it is kept even if the game closes during
    // the close-up.
    save.GetStoryRoamingData().nodeUnlockeds.push_back(ConstantCurrentLevel::Instance().currentLevelId);
    save.SaveData();
}

void BattleManager::Defeat() {
    if (!CanEnd()) return;
    End(false);
    if (UnitManager* units = UnitManager::Instance()) units->HideAllHealthBar();
}

void BattleManager::End(bool hasWon) {
    isVictory = hasWon;
    isPlaying = false;
    isOver = true;
    // This must be set before NoteKills starts, since its loop runs only while a result is due.
    isResultDue = true;
    // Without a death before it, as after TestOnVictory, living would still be 0.
    if (const UnitManager* units = UnitManager::Instance()) living = units->playerLiveCount;
    StartRoutine(NoteKills());
    if (CanvasMainBattle* canvas = CanvasMainBattle::Instance()) canvas->ActiveMainMenu(false);
    // The result takes its place; a pause left beneath it would hold the popup back, or be closed in its stead.
    if (UIMenuManager* panels = UIMenuManager::Instance()) {
        if (const engine::Object* pause = panels->GetPanel(PanelType::POPUP_PAUSE))
            panels->HidePanel(pause->name, true);
    }
    if (const BattleCamera* camera = BattleCamera::Instance()) {
        camera->followRig->deadZoneWidth = 0;
        camera->followRig->deadZoneHeight = 0;
    }
    // Start and end are the same view, so the camera goes straight to it and stays. What the
    // routine adds is the delay before the popup.
    StartRoutine(IEMoveEffect(closeView, closeView, closeViewSeconds, [this] { ShowResult(); }));
    // The popup pays the rewards, which a player who closes the game before it shows has earned all the same.
    engine::App::Current().onQuit.Add(this, &BattleManager::ShowResult);
    if (zone) zone->StopAllRoutines();
}

void BattleManager::Abandon() {
    // isOver is left as it is, so a match that is cut off before its end does not count as over.
    isPlaying = false;
    ShowResult();
}

void BattleManager::ShowResult() {
    // The routine, the quit event and Abandon can all get here. The first shows the result, and
    // the rest find the flag cleared, as does NoteKills, which then stops.
    if (!std::exchange(isResultDue, false)) return;
    engine::App::Current().onQuit.RemoveAll(this);
    if (UIMenuManager* panels = UIMenuManager::Instance()) {
        panels->ShowPanel(isVictory ? PanelType::POPUP_VICTORY : PanelType::POPUP_DEFEAT);
    }
    (isVictory ? OnVictoryPopupShow : OnDefeatPopupShow).Raise();
}

// The killing blow that ends a match is counted after the death that ends it.
engine::Routine BattleManager::NoteKills() {
    while (isResultDue) {
        // Without a hero the last count noted stays, and OnDisable can still pay from it.
        if (const DynamicUnit* hero = UnitManager::LocalHero()) killsAtEnd = hero->killCount;
        co_await engine::NextFrame();
    }
}

engine::Routine BattleManager::IEMoveEffect(engine::Vec3 start, engine::Vec3 end, float duration,
                                            engine::Action callback) {
    for (float time = 0; time < duration;) {
        // Time is added before it is used, so the last pass lands exactly on the end: for a
        // duration of 1, 0.98 + 0.03 is clamped to 1. With a duration of 0 the loop is skipped and
        // the callback runs at once.
        time += engine::DeltaTime();
        SetCameraOffset(engine::Mix(start, end, EaseUI::OutCirc(engine::Clamp01(time / duration))));
        co_await engine::NextFrame();
    }
    if (callback) callback();
}
