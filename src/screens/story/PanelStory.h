#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/gui/Text.h"
#include "ui/panels/BasePanel.h"

class ButtonStoryStage;

// The story map. A won stage lights those that it links to; the marker walks to the one that is tapped, and opens it.
class PanelStory final : public SimpleBaseMenu {
public:
    static constexpr int stageCount = 22;
    static constexpr char walkingParameter[] = "jumb";

    std::vector<engine::Ref<engine::Button>> buttonStages;  // by stage id; each carries a ButtonStoryStage
    engine::Ref<engine::Object> objectYou;
    engine::Ref<engine::Animator> animatorYou;
    float timeRun = 1;
    engine::Ref<engine::Text> textTitle;

    // Whether winning `won` lights `stage`. Not every link runs both ways.
    static bool Lights(int won, int stage);
    static int StartNode();
    // The stage on which the marker stands. Setting it saves.
    static int IndexStand();
    static void SetIndexStand(int stage);

    // Places the marker and lights the stages; it never puts one out.
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ButtonStoryStage& Stage(int id) const;
    void ChooseStage(int id);
    void ArriveAt(int id);
};

// Lets the stage popup take the story map's top bar away while it is open.
class PanelStoryUI final : public SceneSingleton<PanelStoryUI> {
public:
    engine::Ref<engine::Object> objectPanelTop;

    void SetActivePanelTop(bool isActive) { objectPanelTop->SetActive(isActive); }
};
