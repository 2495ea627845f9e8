/*
 * Rereads the counters when the panel is enabled, when a unit dies and when the match begins. Each
 * of these starts a routine that waits for the local hero and then takes the counts afresh, so no
 * count is carried along with the event. The reward row for the living count then decides whether
 * a notice appears, and a timer hides it again.
 */
#include "battle/hud/PanelMainBattleLeft.h"

#include "battle/BattleEventManager.h"
#include "battle/CanvasMainBattle.h"
#include "battle/network/NetworkManager.h"
#include "data/tables/RewardTables.h"
#include "services/GameLocalize.h"
#include "ui/effects/EffectUIManager.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

namespace {

constexpr int firstUnannouncedTier = 7;
constexpr float noticeSeconds = 2;

}  // namespace

const BattleRewardData& PanelMainBattleLeft::RewardData() {
    return BattleRewardTable::Get().RowForPlace(UnitManager::Instance()->playerLiveCount);
}

void PanelMainBattleLeft::OnEnable() {
    Refresh();
    BattleEventManager::Instance().OnUnitDead.Add(this, &PanelMainBattleLeft::Refresh);
    if (CanvasMainBattle* canvas = CanvasMainBattle::Instance())
        canvas->onStartBattle.Add(this, &PanelMainBattleLeft::Refresh);
}

void PanelMainBattleLeft::OnDisable() {
    // Undoes the subscriptions of OnEnable, so that enabling the panel again does not refresh it
    // twice for each event.
    BattleEventManager::Instance().OnUnitDead.RemoveAll(this);
    if (CanvasMainBattle* canvas = CanvasMainBattle::Instance()) canvas->onStartBattle.RemoveAll(this);
}

// It always waits a frame, by when the death that started it has been counted.
engine::Routine PanelMainBattleLeft::UpdateTextKill() {
    do {
        co_await engine::NextFrame();
    } while (!UnitManager::LocalHero());

    const int alive = UnitManager::Instance()->playerLiveCount;
    textSurvivors->text = std::to_string(alive) + "/" + std::to_string(NetworkManager::Instance()->maxPlayers);
    textKill->text = std::to_string(UnitManager::LocalHero()->killCount);
    const BattleRewardData& tier = RewardData();
    // From this tier on no notice is given, and one still on screen is taken down.
    if (tier.NumberUnit >= firstUnannouncedTier) {
        textNextRank->object.SetActive(false);
    } else if (tier.NumberUnit == alive) {
        // Only when the living count equals the tier's own number. If the row for 4 alive has a
        // NumberUnit of 5, the notice and the cups stay as they are.
        ShowNotice(tier);
    }
}

void PanelMainBattleLeft::ShowNotice(const BattleRewardData& tier) {
    textNextRank->object.SetActive(true);
    textNextRank->text = GameLocalize::GetTextFormat("ui/battle_get_next_rank", {std::to_string(tier.NumberUnit)});
    textPointRank->text = textCup->text = std::to_string(tier.NumberCup);
    // Without this the timer of an earlier notice would hide the new one: a notice that came 1.5
    // seconds after another would vanish after half a second.
    notice.Stop();
    notice = StartRoutine(
        EffectUIManager::Instance().IEDelay(noticeSeconds, [this] { textNextRank->object.SetActive(false); }));
}
