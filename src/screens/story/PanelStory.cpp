/*
 * Shows the story map and moves the player's marker across it. The saved list of won stages
 * decides which buttons are marked done, and a fixed link table decides which are lit. Tapping an
 * open stage starts a walk, and its end opens the encounter popup and stores the new position. The
 * showcase is hidden while the map is enabled.
 */
#include "screens/story/PanelStory.h"

#include <array>

#include "core/PathConstants.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"
#include "engine/animation/Animator.h"
#include "engine/localization/Unicode.h"
#include "screens/Refusals.h"
#include "screens/showcase/HeroManager.h"
#include "screens/story/StoryMarks.h"
#include "services/GameLocalize.h"
#include "ui/effects/EffectUIManager.h"
#include "ui/panels/UIMenuManager.h"

namespace {

// Packs stage ids into a bit set: Stages(1, 2) is 2 | 4, which is 6. Ids must stay below 32, which
// the 22 stages do.
constexpr std::uint32_t Stages(auto... ids) { return ((1u << ids) | ...); }

// For each stage, the set of those that winning it lights.
constexpr std::array<std::uint32_t, PanelStory::stageCount> maps{
    Stages(1),                     // 0
    Stages(0, 3, 4, 21),           // 1
    Stages(4, 5, 21),              // 2
    Stages(1),                     // 3
    Stages(1, 2, 5, 7, 8, 9),      // 4
    Stages(2, 4),                  // 5
    Stages(7),                     // 6
    Stages(4, 6, 8, 9, 11),        // 7
    Stages(4, 7, 8, 9),            // 8
    Stages(4, 8, 11, 12),          // 9
    Stages(11),                    // 10
    Stages(7, 9, 10, 12, 14, 15),  // 11
    Stages(9, 11, 16, 20),         // 12
    Stages(20),                    // 13
    Stages(11, 15, 18, 19),        // 14
    Stages(11, 14),                // 15
    Stages(12, 17, 20),            // 16
    Stages(16, 20),                // 17
    Stages(14, 19),                // 18
    Stages(14, 18),                // 19
    Stages(12, 13, 16, 17),        // 20
    Stages(1, 2),                  // 21
};

StoryRoamingData& UserData() { return BaseRoamingData::Instance().GetStoryRoamingData(); }

}  // namespace

// The position of a row in `maps` is the id of the won stage, so rows must keep their order.
// Winning 7 lights 9, for example, but winning 9 does not light 7. A `won` outside the table
// throws.
bool PanelStory::Lights(int won, int stage) { return (maps.at(won) & Stages(stage)) != 0; }

int PanelStory::StartNode() { return StoryTable::Get().startNode; }

// A negative saved value means that the marker has not been placed yet, so the start node stands
// in for it.
int PanelStory::IndexStand() { return UserData().indexStand < 0 ? StartNode() : UserData().indexStand; }

void PanelStory::SetIndexStand(int stage) {
    UserData().indexStand = stage;
    UserData().SaveData();
}

void PanelStory::Refresh() {
    objectYou->transform.SetPosition(Stage(IndexStand()).transform.Position());
    // With stages 0 and 1 both won, each is marked done and also lit by the other, so a button
    // must accept both calls in either order.
    for (const int won : UserData().nodeUnlockeds) {
        // Skips saved ids outside the map, on which at() would throw.
        if (won < 0 || won >= stageCount) continue;
        Stage(won).SetStageDone();
        for (int stage = 0; stage < stageCount; ++stage) {
            if (Lights(won, stage)) Stage(stage).SetStageActive();
        }
    }
    // Without a win no link lights anything, so the start node has to be lit directly or no stage
    // could be entered.
    if (UserData().nodeUnlockeds.empty()) Stage(StartNode()).SetStageActive();
}

void PanelStory::OnCreate() {
    SimpleBaseMenu::OnCreate();
    // Replaces an unset position in memory; nothing is saved at this point.
    UserData().indexStand = IndexStand();
    // Each handler copies its own id. There must be a button for all 22 stages, or at() throws.
    for (int id = 0; id < stageCount; ++id) buttonStages.at(id)->onClick.Add(this, [this, id] { ChooseStage(id); });
    textTitle->text = engine::ToUpper(GameLocalize::GetText("ui/main_story"));
}

void PanelStory::OnEnable() {
    SimpleBaseMenu::OnEnable();
    if (HeroManager* showcase = HeroManager::Instance()) showcase->ActiveMenu(false);
    Refresh();
}

void PanelStory::OnDisable() {
    SimpleBaseMenu::OnDisable();
    if (HeroManager* showcase = HeroManager::Instance()) showcase->ActiveMenu(true);
}

ButtonStoryStage& PanelStory::Stage(int id) const { return buttonStages.at(id)->object.Require<ButtonStoryStage>(); }

// The test for a battle comes first, so even an unlit stage without one answers with the message.
// Stages already won can be entered again; other unlit ones ignore the tap.
void PanelStory::ChooseStage(int id) {
    if (PathConstants::BattleRoyal(id).empty()) {
        Refuse("COMING SOON");
        return;
    }
    const ButtonStoryStage& stage = Stage(id);
    if (!stage.IsActive() && !stage.isDone) return;
    animatorYou->SetBool(walkingParameter, true);
    StartRoutine(EffectUIManager::Instance().IEMove(objectYou, objectYou->transform.Position(),
                                                    stage.transform.Position(), timeRun, [this, id] { ArriveAt(id); }));
}

// The new position is stored only here, at the end of the walk, and the walking animation is
// switched off last.
void PanelStory::ArriveAt(int id) {
    UIMenuManager::Instance()->ShowPanel(PanelType::POPUP_FIRST_ENCOUNTER, id);
    SetIndexStand(id);
    animatorYou->SetBool(walkingParameter, false);
}
