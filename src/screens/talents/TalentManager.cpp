/*
 * Shows a hero's talent tree and lets one talent be selected and learned. Show fills the bars and
 * buttons from the hero; a click marks a talent and hands its texts and a callback to
 * PanelTalentLeft, whose build button then runs Build for that talent. In a tree outside the
 * upgrade page a click only opens that page.
 */
#include "screens/talents/TalentManager.h"

#include "core/EventDispatcher.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/SkillData.h"
#include "screens/showcase/HeroManager.h"
#include "screens/talents/ButtonTalent.h"
#include "services/GameLocalize.h"
#include "services/SoundManager.h"
#include "ui/panels/UIMenuManager.h"

using TalentTiers::talentCount;

void PanelTalentLeft::SetData(std::string title, std::string content, bool isActiveButtonBuild,
                              engine::Callback<> callBack) {
    textTreeTitle->text = std::move(title);
    textTreeContent->text = std::move(content);
    actionCallback = std::move(callBack);
    SetActiveButtonBuild(isActiveButtonBuild);
}

void PanelTalentLeft::OnCreate() {
    SceneSingleton::OnCreate();
    // The callback is looked up at the click, so this single listener serves whichever talent
    // SetData described last.
    buttonBuild->onClick.Add(this, [this] { actionCallback(); });
}

void TalentManager::OnClickButtonTalent(int index) {
    if (!IsPanelTalent) {
        UIMenuManager::Instance()->ShowPanel(PanelType::PANEL_TALENT);
        return;
    }
    UnitUserData* hero = HeroManager::CurrentHeroUserData();
    if (!hero) return;
    // All marks are cleared, because the former selection is not remembered.
    ReSetColorIconButtonTalent();
    TalentUI(index).imageIcon->color = colorSelectTalent;
    TalentUI(index).SetLocalScale(1 + sizeSelectTalentIncrease);

    const SkillItemData& row = hero->GetAllTalentData().at(index);
    const std::vector<std::string> values = DataUtility::ConvertFloatToString(row.GetDescriptionParams(0));
    PanelTalentLeft& details = *PanelTalentLeft::Instance();
    details.imageIcon->sprite = row.spriteSkill;
    details.SetData(GameLocalize::GetTextTab(row.nameKey),
                    GameLocalize::GetTextTabFormat(row.descriptionKey, "ui", values),
                    TalentTiers::CanActiveTalent(*hero, index), {this, [this, index] { Build(index); }});
}

void TalentManager::OnCreate() {
    for (int i = 0; i < talentCount; ++i) buttonTalents[i]->onClick.Add(this, [this, i] { OnClickButtonTalent(i); });
}

void TalentManager::Show(UnitUserData& hero) {
    int tier = 0;
    // At level 6 the bars stand at 1, 0.4 and 0: the first is past its end and the third has not
    // begun.
    for (engine::Image* bar : {imageTalentBar05, imageTalentBar510, imageTalentBar1015}) {
        bar->fillAmount = TalentTiers::Progress(tier++, hero.Level());
    }
    for (int id = 0; id < talentCount; ++id) {
        TalentUI(id).Active(hero.IsTalentUnlocked(id));
        TalentUI(id).SetIcon(hero.GetAllTalentData().at(id).spriteSkill);
    }
    // Without this, a change of hero would leave the former one's talent and build button on the
    // details panel.
    if (IsPanelTalent) OnClickButtonTalent(0);
}

ButtonTalent& TalentManager::TalentUI(int index) const {
    return buttonTalents.at(index)->object.Require<ButtonTalent>();
}

void TalentManager::ReSetColorIconButtonTalent() {
    for (int id = 0; id < talentCount; ++id) {
        TalentUI(id).imageIcon->color = {};
        TalentUI(id).SetLocalScale(1);
    }
}

void TalentManager::Build(int index) {
    TalentUI(index).Active(true);
    PanelTalentLeft::Instance()->SetActiveButtonBuild(false);
    BaseRoamingData::SaveTogether([index] {
        HeroManager::CurrentHeroUserData()->UnlockTalent(index);
        EventDispatcherExtension::PostEvent(EventID::UpgradeTalent);
    });
    PlayInterfaceSound("unlock");
    // This comes after the unlock, which CanActiveTalent reads: the other talent of the pair can
    // no longer be learned. A full Show would also replay the learned fills and, on the upgrade
    // page, select talent 0.
    for (int id = 0; id < talentCount; ++id) TalentUI(id).RefreshVFX();
}
