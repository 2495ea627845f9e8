/*
 * Shows one daily quest as a row and lets the player claim its reward. SetData keeps the quest for
 * the later click and draws its title, progress and sprites; Claim asks that quest for the reward
 * and hides the row.
 */
#include "screens/quests/DailyQuestUI.h"

#include <fmt/format.h>

#include "data/quests/DailyQuests.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "screens/items/UIItemView.h"
#include "services/GameLocalize.h"
#include "services/SoundManager.h"

void DailyQuestUI::OnCreate() { buttonClaim->onClick.Add(this, &DailyQuestUI::Claim); }

void DailyQuestUI::SetData(IDailyQuest& dailyQuest) {
    data = dailyQuest;
    const DailyQuestData& row = dailyQuest.LocalData();
    const std::string title = GameLocalize::GetTextTabFormat(row.title, "ui", {std::to_string(row.count)});
    textTitle->text = fmt::format("{} ({}/{})", title, dailyQuest.Count(), row.count);
    imageIcon->sprite = row.icon;
    // The backdrop depends on the count alone, whereas the button below follows CanReceive.
    imageIconBG->sprite = dailyQuest.Count() < row.count ? spriteNotClaim : spriteCanClaim;
    buttonClaim->object.Require<engine::Image>().sprite =
        dailyQuest.CanReceive() ? spriteButtonYellow : spriteButtonGray;
    // Cast to float because whole-number division would give 0 until the target is met: 3 of 5
    // fills 0.6.
    if (imageProgress)
        imageProgress->fillAmount = static_cast<float>(dailyQuest.Count()) / static_cast<float>(row.count);
    if (itemReward) itemReward->SetData(row.reward, 1, true);

    // A row that was claimed yesterday has a new quest to show today.
    if (!dailyQuest.Received()) object.SetActive(true);
}

void DailyQuestUI::Claim() {
    // A row without a quest, or a claim the quest turns down, stays visible and makes no sound.
    if (!data || !data->Claim()) return;
    PlayInterfaceSound("reward");
    object.SetActive(false);
}
