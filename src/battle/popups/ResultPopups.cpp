/*
 * Pays a finished match and shows the outcome. The first time a popup is enabled it runs Settle
 * inside SaveTogether; the victory or defeat version picks a reward row and passes it to Pay,
 * which fills the texts and hands over to GrantMatch. A player who leaves early gets the same
 * grants through PayUnseen. The buttons then lead to the menu or, after a defeat, to a new online
 * match, and close the popup first.
 */
#include "battle/popups/ResultPopups.h"

#include "battle/BattleManager.h"
#include "battle/CanvasMainBattle.h"
#include "battle/network/NetworkManager.h"
#include "core/Constants.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"
#include "engine/rooms/client/RoomClient.h"
#include "screens/items/BaseItemUI.h"
#include "screens/loading/PanelLoading.h"
#include "services/SoundManager.h"
#include "ui/panels/UIMenuManager.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

namespace {

constexpr float coverSeconds = 0.5f;

std::string Gain(int amount) { return "+ " + std::to_string(amount); }

void Grant(const BaseItem& reward) { DataUtility::AddData(reward, AnalyticsConstants::campaign, true); }

// A tester's defeat comes with nobody dead.
int Place() { return std::min(UnitManager::Instance()->playerLiveCount + 1, NetworkManager::Instance()->maxPlayers); }

// A victory grants its cash and the per-kill item even when they come to 0; a defeat grants neither then.
void GrantMatch(const BattleRewardData& row, int kills, bool hasWon) {
    BaseRoamingData::Instance().GetRankProcessRoamingData().AddScore(row.NumberCup);
    if (hasWon || row.NumberCash != 0) Grant({.quantity = row.NumberCash, .type = ItemType::Cash});
    // A copy, so multiplying it leaves the table alone. With a quantity of 2 in the table, 3 kills
    // grant 6.
    BaseItem perKill = BattleRewardTable::Get().itemPerKill;
    perKill.quantity *= kills;
    if (hasWon || kills != 0) Grant(perKill);
    BaseRoamingData::Instance().SaveData();
}

// A won story stage pays its own rewards and one draw from its bonus pool. Only story stages are played offline.
std::vector<BaseItem> GrantStage() {
    if (!engine::GetRoomClient().offlineMode) return {};
    const StoryNode* stage = StoryTable::Get().GetStoryNode(ConstantCurrentLevel::Instance().currentLevelId);
    if (!stage) return {};
    // Copied as well, so that the bonus is not added to the story table itself.
    std::vector<BaseItem> rewards = stage->reward.levelRewardItems.items;
    if (const std::optional<BaseItem> bonus = stage->reward.ItemRewardBonus.RandomReward()) rewards.push_back(*bonus);
    std::ranges::for_each(rewards, Grant);
    return rewards;
}

}  // namespace

// Being static, this neither reads nor sets isSettled, so it is meant for a match that no popup
// has paid. A defeat's row follows from the units still alive: with 3 living the place is 4.
void ResultPopup::PayUnseen(bool hasWon, int kills, int living) {
    BaseRoamingData::SaveTogether([&] {
        GrantMatch(hasWon ? BattleRewardTable::Get().items.front() : PopupDefeat::RewardData(living), kills, hasWon);
        if (hasWon) GrantStage();
    });
}

void ResultPopup::OnEnable() {
    SimpleBasePopup::OnEnable();
    // Showing the popup again must not pay twice. The flag is set before anything is granted.
    if (std::exchange(isSettled, true)) return;
    const DynamicUnit* hero = UnitManager::LocalHero();
    const int kills = hero ? hero->killCount : 0;
    textKill->text = std::to_string(kills);
    BaseRoamingData::SaveTogether([&] { Settle(kills); });
}

void ResultPopup::OnDisable() {
    SimpleBasePopup::OnDisable();
    if (CanvasMainBattle* canvas = CanvasMainBattle::Instance()) canvas->ActiveMainMenu(true);
}

void ResultPopup::Pay(const BattleRewardData& row, int kills, bool hasWon) {
    textCup->text = Gain(row.NumberCup);
    textCash->text = Gain(row.NumberCash);
    textNumberEnergy->text = Gain(kills);
    GrantMatch(row, kills, hasWon);
}

// The menu scene opens its main menu by itself.
void ResultPopup::ReturnToMenu(bool force) {
    UIMenuManager::Instance()->CloseTopPanel(force, [] {
        // The cover goes up first, before the scene changes and the room is left.
        PanelLoading::Instance()->Show(coverSeconds);
        engine::GetScene().Load(NameConstants::Menu);
        NetworkManager::Instance()->Disconnect();
    });
}

void PopupVictory::OnCreate() {
    ResultPopup::OnCreate();
    buttonContinues->onClick.Add(this, [] { ReturnToMenu(true); });
}

void PopupVictory::Settle(int kills) {
    Pay(BattleRewardTable::Get().items.front(), kills, true);
    // GrantStage has already paid by the time the list is drawn. After an online match the list is
    // empty and the stage block stays as it is.
    if (const std::vector<BaseItem> rewards = GrantStage(); !rewards.empty()) {
        stageRewards->SetActive(true);
        // The loop runs over the views, not the rewards, so that spare views are hidden: with 3
        // views and 2 rewards the third is switched off. Rewards beyond the last view are granted
        // but not shown.
        for (std::size_t i = 0; i < stageRewardViews.size(); ++i) {
            stageRewardViews[i]->object.SetActive(i < rewards.size());
            if (i < rewards.size()) stageRewardViews[i]->SetData(rewards[i]);
        }
    }
    if (DynamicUnit* hero = UnitManager::LocalHero()) hero->SetActiveHealthBar(false);
    PlayInterfaceSound("victory");
}

// Place() caps the place at maxPlayers, and the 1 taken off here is added back by the overload.
// With 8 units alive and maxPlayers at 8, the place is min(9, 8) = 8, so 7 is passed on and the
// row is that of place 8.
const BattleRewardData& PopupDefeat::RewardData() { return RewardData(Place() - 1); }

const BattleRewardData& PopupDefeat::RewardData(int living) { return BattleRewardTable::Get().RowForPlace(living + 1); }

void PopupDefeat::OnCreate() {
    ResultPopup::OnCreate();
    buttonMainMenu->onClick.Add(this, [] { ReturnToMenu(false); });
    // By then the popup's own object is inactive.
    buttonTryAgian->onClick.Add(this, [] {
        UIMenuManager::Instance()->CloseTopPanel(false, [] { BattleManager::Instance()->StartRoutine(TryAgain()); });
    });
}

void PopupDefeat::Settle(int kills) {
    const BattleRewardData& row = RewardData();
    Pay(row, kills, false);
    textTitleCount->text = std::to_string(Place());
    // Amounts of 0 are hidden, in step with GrantMatch, which grants no cash and no per-kill item
    // at 0 after a defeat.
    textCup->object.SetActive(row.NumberCup != 0);
    textCash->object.SetActive(row.NumberCash != 0);
    textNumberEnergy->object.SetActive(kills != 0);
    PlayInterfaceSound("defeat");
}

engine::Routine PopupDefeat::TryAgain() {
    UIMenuManager::Instance()->ShowPanel(PanelType::PANEL_LOAD_MAP);
    ConstantCurrentLevel::Instance().currentLevelId = 0;
    // The old connection has to finish closing before Connect looks for a new room, hence the wait
    // between the two calls.
    NetworkManager::Instance()->Disconnect();
    while (engine::GetRoomClient().State() == engine::ClientState::Disconnecting) co_await engine::NextFrame();
    NetworkManager::Instance()->Connect();
}

void LoadMapReward::OnEnable() {
    const BattleRewardData& row = BattleRewardTable::Get().items.at(index);
    textRank->text = Gain(row.NumberUnit);
    textPoint->text = Gain(row.NumberCup);
}
