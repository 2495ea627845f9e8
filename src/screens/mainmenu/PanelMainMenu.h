#pragma once

#include "engine/gui/Text.h"
#include "ui/panels/BasePanel.h"

// The hub of the menu scene: it opens every other screen and starts an online match. Leaving it writes the save.
class PanelMainMenu final : public SimpleBaseMenu {
public:
    engine::Ref<engine::Button> buttonLoadout;
    engine::Ref<engine::Button> buttonStory;  // in spite of its name, the battle button
    engine::Ref<engine::Button> buttonAchivement;
    engine::Ref<engine::Button> buttonLeaderboard;
    engine::Ref<engine::Button> buttonMail;
    engine::Ref<engine::Button> buttonFriends;
    engine::Ref<engine::Button> buttonStore;
    engine::Ref<engine::Button> buttonCharacter;
    engine::Ref<engine::Button> buttonEquipment;
    engine::Ref<engine::Button> buttonSetting;
    engine::Ref<engine::Button> butonRankProcess;
    engine::Ref<engine::Button> buttonStoryMap;
    engine::Ref<engine::Text> textRank;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartBattle();
};

// The player's name beside the icon of the hero on show.
class AvatarUI final : public engine::Component {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> textName;

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
};
