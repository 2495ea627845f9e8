/*
 * Takes a new player through two steps: a name, then a starting hero. CheckName lets only a name
 * of valid length through to the hero page, where SelectPanel switches between tabs and Pick
 * unlocks the hero, saves him as the battle choice and puts him on show. Buttons, tabs and
 * previews share one index, which Pick casts straight to UnitType, so their order must follow that
 * enum. HeroPreview handles the figure on the plinth.
 */
#include "screens/mainmenu/PanelChooseCharacter.h"

#include "data/save/BaseRoamingData.h"
#include "engine/localization/Unicode.h"
#include "engine/runtime/Resources.h"
#include "screens/showcase/HeroManager.h"
#include "services/GameLocalize.h"
#include "services/SoundManager.h"
#include "ui/message/PopupMessageData.h"
#include "ui/panels/UIMenuManager.h"

namespace {

constexpr std::size_t shortestName = 4;  // in UTF-16 code units
constexpr std::size_t longestName = 16;
constexpr float highlightAlpha = 0.5f;

}  // namespace

void PanelChooseCharacter::SelectPanel(int index) {
    if (index > std::ssize(buttonPanels)) return;
    for (int i = 0; i < std::ssize(buttonPanels); ++i) {
        const bool selected = i == index;
        buttons[i]->object.SetActive(selected);
        previews[i]->SetActive(selected);
        // Alpha 0 hides the highlight while the tab's object stays active and can still be
        // clicked.
        buttonPanels[i]->object.Require<engine::Image>().color = {.a = selected ? highlightAlpha : 0};
    }
}

void PanelChooseCharacter::OnCreate() {
    SimpleBaseMenu::OnCreate();
    for (int i = 0; i < std::ssize(buttonPanels); ++i) {
        buttons[i]->onClick.Add(this, [this, i] { Pick(i); });
        buttonPanels[i]->onClick.Add(this, [this, i] { SelectPanel(i); });
    }
    buttonNameOk->onClick.Add(this, &PanelChooseCharacter::CheckName);
    inputFieldName->onSubmit.Add(this, &PanelChooseCharacter::CheckName);
}

void PanelChooseCharacter::OnEnable() {
    SimpleBaseMenu::OnEnable();
    SelectPanel(0);
}

void PanelChooseCharacter::CheckName() {
    // Both limits are allowed. Characters outside the basic plane take two units each, so two
    // emoji of that kind already make 4 and pass, while "Bob" has 3 and is refused.
    const std::size_t length = engine::Utf16Length(inputFieldName->text);
    if (length < shortestName || length > longestName) {
        // The name stays, and the keyboard comes back to it, so that it can be mended at once.
        ShowInfoMessage(GameLocalize::GetText("ui/rule_edit_name"), [this] { inputFieldName->Focus(); });
        return;
    }
    BaseRoamingData::Instance().GetSettingRoammingData().userName = inputFieldName->text;
    panelChooseCharacter->SetActive(true);
    panelEnterName->SetActive(false);
}

void PanelChooseCharacter::Pick(int index) {
    const auto hero = static_cast<UnitType>(index);
    UnitRoamingData& saved = BaseRoamingData::Instance().GetUnitRoamingData();
    saved.UnlockUnit(hero);
    saved.indexUnitSelectBattle = hero;
    saved.SaveData();

    PlayInterfaceSound("unlock");
    UIMenuManager::Instance()->CloseTopPanel();
    HeroManager& heroes = *HeroManager::Instance();
    // The hero is switched before the event is raised, so that listeners read the new one.
    heroes.SetHeroShow(hero);
    heroes.onRefresh.Raise();
}

void HeroPreview::OnEnable() {
    // Built on the first enable only, then kept and reused. It starts inactive, so it is on the
    // plinth before it is first seen.
    if (!figure) figure = engine::BuildInactive(figureTemplate);
    HeroManager::Instance()->PutOnPlinth(figure->transform);
    figure->SetActive(true);
}

void HeroPreview::OnDisable() {
    if (figure) figure->SetActive(false);
}
