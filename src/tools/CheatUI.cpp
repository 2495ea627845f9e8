/*
 * Gives each cheat button its action. Edits of the save go through DataEditor or straight to the
 * roaming data, and the screens that show the result are then refreshed, or the scene is loaded
 * again. The flag `canCheat`, settled at the start, is checked inside each guarded operation and
 * not just by hiding the button, so a call from elsewhere is held back as well.
 */
#include "tools/CheatUI.h"

#include "battle/BattleManager.h"
#include "battle/network/NetworkManager.h"
#include "core/GameSetup.h"
#include "core/Log.h"
#include "core/MathUtility.h"
#include "data/DataUtility.h"
#include "data/quests/QuestManager.h"
#include "data/save/BaseRoamingData.h"
#include "engine/localization/Localization.h"
#include "screens/equipment/PanelEquipment.h"
#include "screens/equipment/PanelEquipmentRight.h"
#include "screens/showcase/HeroManager.h"
#include "screens/store/PanelStoreRightHero.h"
#include "tools/DataEditor.h"
#include "ui/message/PopupMessageData.h"

namespace {

// Each draw picks its kind anew, so one press can hand out a mix: ten draws of 100 items make
// 1000.
constexpr int expDraws = 10;
constexpr int fortune = 999999;
constexpr int rankScoreGiven = 20;

void RefreshHeroScreens() {
    if (const HeroManager* showcase = HeroManager::Instance()) showcase->onRefresh.Raise();
}

// It leaves the room first, or a master would take the whole room along.
void LoadScene(const std::string& name) {
    if (NetworkManager* network = NetworkManager::Instance()) network->Disconnect();
    engine::GetScene().Load(name);
}

}  // namespace

void CheatUI::OnStart() {
    // Without a GameSetup the value set on the component stands.
    if (const GameSetup* setup = GameSetup::Instance()) canCheat = setup->isTest;
    buttonGo->SetActive(canCheat);
}

void CheatUI::OnClickCheatBtn() {
    if (canCheat) contentGo->SetActive(!contentGo->IsActiveInHierarchy());
}

// DataEditor's functions each save on their own, so ten repeats would mean ten writes;
// SaveTogether wraps the whole loop to join them. The redraw comes after it, once the edits are
// done.
void CheatUI::Edit(void (*edit)(), int times) const {
    if (!canCheat) return;
    BaseRoamingData::SaveTogether([&] {
        for (int i = 0; i < times; ++i) edit();
    });
    RefreshHeroScreens();
}

void CheatUI::UnlockAllEquip() { Edit(DataEditor::UnlockAllEquipment); }
void CheatUI::UnlockEquip() { Edit(DataEditor::UnlockEquipment); }
void CheatUI::UnlockAllHero() { Edit(DataEditor::UnlockAllHeroes); }
void CheatUI::UnlockTalent() { Edit(DataEditor::UnlockAllTalent); }
void CheatUI::AddExpHero() { Edit(DataEditor::AddHeroExp, expDraws); }

void CheatUI::AddExpEquip() {
    Edit(DataEditor::AddEquipmentExp, expDraws);
    const PanelEquipmentUI* page = PanelEquipmentUI::Instance();
    // Edit checks the flag itself. This check covers the refresh, which also needs the equipment
    // page to be present.
    if (!canCheat || !page) return;
    page->panelEquipmentRight->UpdateButtonItemExp();
    page->panelEquipmentLeft->Refresh();
}

void CheatUI::ClearData() {
    if (!canCheat) return;
    DataEditor::ClearData();
    ReloadCurrentScene();
}

void CheatUI::ReloadCurrentScene() { LoadScene(object.scene.Name()); }

void CheatUI::SwitchLanguage(std::size_t index) {
    engine::Localization& texts = engine::Localization::Get();
    // Covers a button whose language is not in the list, such as index 1 when only one language
    // exists.
    if (index >= texts.Languages().size()) return;
    const std::string name = texts.Languages()[index].name;
    Log::Info("SWITCH LANGUAGE INTO: ", name);
    texts.ChooseLanguage(name);
    LoadScene(NameConstants::Menu);
}

void CheatUI::UnlockAll() {
    if (!canCheat) return;
    // The edits called inside open their own SaveTogether within this one, so the currency and the
    // unlocks belong to one group. The scene is reloaded only after the group has closed.
    BaseRoamingData::SaveTogether([this] {
        CurrencyRoamingData& wallet = BaseRoamingData::Instance().GetCurrencyRoamingData();
        // Each press adds another 999999 to what is there, so a plain sum could overflow in the
        // end.
        wallet.SetCash(MathUtility::SaturatingAdd(wallet.Cash(), fortune));
        wallet.SetGem(MathUtility::SaturatingAdd(wallet.Gem(), fortune));
        UnlockAllHero();
        UnlockEquip();
        AddExpHero();
        AddExpEquip();
    });
    ReloadCurrentScene();
}

void CheatUI::UnlockHero() {
    // Null when there is no current hero, which is why the pointer is tested before use.
    UnitUserData* hero = HeroManager::CurrentHeroUserData();
    if (!canCheat || !hero) return;
    hero->isUnlocked = true;
    BaseRoamingData::Instance().SaveData();
    RefreshHeroScreens();
}

void CheatUI::ShowPopupVictory() {
    if (canCheat && BattleManager::Instance()) BattleManager::Instance()->TestOnVictory();
}

void CheatUI::ShowPopupDefeat() {
    if (canCheat && BattleManager::Instance()) BattleManager::Instance()->TestOnDefeat();
}

void CheatUI::AddCurrency() {
    if (!canCheat) return;
    const std::vector<BaseItem> rewards{
        {0, 9999, ItemType::Cash}, {0, 9999, ItemType::Gem}, {0, 999, ItemType::Ticket}};
    DataUtility::AddData(rewards, "Cheats", true);
    ShowRewardMessage("REWARD", rewards);
    // The store panel exists only in some scenes; elsewhere the reward is still added and
    // announced.
    if (auto* boxes = object.scene.FindComponent<PanelStoreRightHero>()) boxes->Refresh();
}

void CheatUI::NewDay() {
    if (!canCheat) return;
    // Zero puts the next reset in the past, so it has to be set before the quests are built.
    BaseRoamingData::Instance().GetDailyQuestRoamingData().nextTimeReset = 0;
    // This turns the day, and has the new day's quests count from now on.
    QuestManager::Instance().BuildQuests();
}

void CheatUI::AddRankScore() {
    if (!canCheat) return;
    RankProcessRoamingData& rank = BaseRoamingData::Instance().GetRankProcessRoamingData();
    // The score is changed in memory first, then written by the rank data's own save.
    rank.AddScore(rankScoreGiven);
    rank.SaveData();
}
