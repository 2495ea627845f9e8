#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/gui/Text.h"
#include "screens/showcase/Showcase.h"
#include "ui/panels/SimpleSlideMenu.h"

class ButtonTalent;

// The hero's upgrade page: the talent tree between its details and the level-up panel.
class PanelTalent final : public SimpleSlideMenu {};

// The name and description of the selected talent, with the button that learns it.
class PanelTalentLeft final : public SceneSingleton<PanelTalentLeft> {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> textTreeTitle;
    engine::Ref<engine::Text> textTreeContent;
    engine::Ref<engine::Button> buttonBuild;

    void SetData(std::string title, std::string content, bool isActiveButtonBuild, engine::Callback<> callBack);
    void SetActiveButtonBuild(bool isActive) { buttonBuild->object.SetActive(isActive); }

private:
    void OnCreate() override;

    engine::Callback<> actionCallback;
};

// The talent tree of the hero on show.
class TalentManager final : public HeroView {
public:
    std::vector<engine::Ref<engine::Button>> buttonTalents;  // by talent id; each carries a ButtonTalent
    engine::Ref<engine::Image> imageTalentBar05;             // the three tiers' bars
    engine::Ref<engine::Image> imageTalentBar510;
    engine::Ref<engine::Image> imageTalentBar1015;
    bool IsPanelTalent = false;  // any other tree only leads to the upgrade page
    engine::Color colorSelectTalent;
    float sizeSelectTalentIncrease = 0.2f;

    void OnClickButtonTalent(int index);

private:
    void OnCreate() override;
    void Show(UnitUserData& hero) override;

    ButtonTalent& TalentUI(int index) const;
    void ReSetColorIconButtonTalent();
    void Build(int index);
};
