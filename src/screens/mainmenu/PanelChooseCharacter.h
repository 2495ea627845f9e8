#pragma once

#include <string>
#include <vector>

#include "engine/gui/InputField.h"
#include "ui/panels/BasePanel.h"

// What a new player sees first: a name to type, and then a starting hero to pick. Its lists go by UnitType.
class PanelChooseCharacter final : public SimpleBaseMenu {
public:
    std::vector<engine::Ref<engine::Button>> buttons;  // each picks its hero
    engine::Ref<engine::Button> buttonNameOk;
    engine::Ref<engine::InputField> inputFieldName;
    engine::Ref<engine::Object> panelEnterName;
    engine::Ref<engine::Object> panelChooseCharacter;
    std::vector<engine::Ref<engine::Button>> buttonPanels;  // the tabs; the image of each is its highlight
    std::vector<engine::Ref<engine::Object>> previews;

    // Highlights one tab, and shows only that hero's preview and pick button.
    void SelectPanel(int index);

private:
    void OnCreate() override;
    void OnEnable() override;

    void CheckName();
    void Pick(int index);
};

// Stands a figure on the showcase's plinth for as long as it is enabled.
class HeroPreview final : public engine::Component {
public:
    std::string figureTemplate;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Object> figure;
};
