/*
 * Drives the menu scene from naming a new player to browsing the hero list, pressing named buttons
 * through MenuApp and then reading what is shown and saved. A test starts from empty memory files,
 * from a save edited by OwnChaser, or from MenuApp's defaults. The hero on show comes from the
 * HeroManager singleton, so the helpers that read him need a running app with a current hero. The
 * level to play is global state too, so tests that check it first give it a value that the menu
 * must change or leave alone.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/rooms/client/RoomClient.h"
#include "screens/loadout/HeroList.h"
#include "screens/loadout/PanelInfoCharacter.h"
#include "screens/mainmenu/PanelChooseCharacter.h"
#include "screens/showcase/HeroManager.h"
#include "support/MenuApp.h"
#include "units/DynamicUnit.h"

using enum PanelType;

namespace {

// Looks the hero up on each call, because selecting, browsing and going back can put another one
// on show.
IUnit& OnShow() { return *HeroManager::Instance()->currentHero; }
// Compares with the default colour, so a tint of another kind would count as black too.
bool IsPaintedBlack() { return OnShow().GetUnitType<DynamicUnit>()->body->material.color != engine::Color{}; }
void OwnChaser(BaseRoamingData& save) { save.GetUnitRoamingData().UnlockUnit(UnitType::Chaser); }

TEST(FirstRun, TakesNamesOfFourToSixteenUnits) {
    // Length is counted in neither bytes nor words. With precomposed letters "Đức" has three units
    // but six UTF-8 bytes, so a byte count would wrongly accept it. "Nguyễn Thị Hường" has exactly
    // 16 units, spaces included, but 23 bytes, so a byte count would wrongly refuse it.
    const std::pair<std::string, bool> cases[] = {{"", false},
                                                  {"Max", false},
                                                  {"Đức", false},
                                                  {"Maxi", true},
                                                  {"Nguyễn Thị Hường", true},
                                                  {std::string(17, 'a'), false}};
    for (const auto& [name, accepted] : cases) {
        // A new app on empty files for each name, so that no name accepted earlier is already
        // saved.
        MenuApp app(std::make_shared<engine::MemoryFiles>());
        TypeText(app, name);
        app.Press("NameOk");
        EXPECT_EQ(app.Has("Pick"), accepted) << name;
        EXPECT_EQ(app.IsOpen(POPUP_MESSAGE), !accepted) << name;
    }
}

TEST(FirstRun, ARefusedNameCanBeMendedByTypingOn) {
    MenuApp app(std::make_shared<engine::MemoryFiles>());
    TypeText(app, "Max");
    app.PressEach({"NameOk", "OK"});
    ASSERT_FALSE(app.IsOpen(POPUP_MESSAGE));
    // Nothing is pressed between closing the message and typing, so the field must keep "Max" and
    // still take keys. The "i" makes it four units long, the shortest name allowed.
    TypeText(app, "i");
    app.Press("NameOk");
    EXPECT_TRUE(app.Has("Pick"));
    EXPECT_EQ(app.Save().GetSettingRoammingData().userName, "Maxi");
}

TEST(FirstRun, CannotBeLeftButByAPickWhichIsSaved) {
    // Outlives the first app, whose block ends before the second one starts on the same files.
    // What the second shows can therefore only come from the save.
    const auto files = std::make_shared<engine::MemoryFiles>();
    {
        MenuApp app(files);
        app.Back();
        ASSERT_TRUE(app.IsOpen(PANEL_CHOOSE_CHARACTER));
        app.Press("Name");
        TypeText(app, "Maximus");
        app.PressEach({"NameOk", "TabChaser", "Pick"});
        EXPECT_TRUE(app.IsOpen(MAIN_MENU));
        // A hero left behind by the switch to TabChaser would bring outlines of his own and raise
        // the count.
        EXPECT_EQ(app.scene.FindComponents<engine::Outline>().size(), 2u) << "one hero only, with his two outlines";
    }
    MenuApp restarted(files);
    EXPECT_TRUE(restarted.IsOpen(MAIN_MENU));
    EXPECT_TRUE(restarted.Shows("Maximus"));
    EXPECT_EQ(OnShow().unitType, UnitType::Chaser);
    EXPECT_FALSE(restarted.Heroes().GetUnit(UnitType::Samnite).isUnlocked);
}

TEST(MainMenu, EveryScreenOpensAndClosesByItsButtonAndByTheBackKey) {
    // The button that opens a screen, with the panel it must open. The settings are a popup and
    // have a "Close" button where the others have "Back".
    const std::pair<const char*, PanelType> doors[] = {
        {"Heroes", PANEL_LOADOUT},    {"LevelUp", PANEL_TALENT},  {"Equipment", PANEL_EQUIPMENT},
        {"Store", PANEL_STORE},       {"Story", PANEL_STORY},     {"Quests", PANEL_ACHIVEMENT},
        {"Mail", PANEL_MAIL},         {"Friends", PANEL_FRIEND},  {"Leaderboard", PANEL_LEADERBOARD},
        {"Rank", PANEL_RANK_PRECESS}, {"Settings", POPUP_SETTING}};
    MenuApp app(OwnChaser);
    for (const auto& [button, panel] : doors) {
        app.Press(button);
        EXPECT_TRUE(app.IsOpen(panel)) << button;
        // Closes by the screen's own button, then opens again by the same door, so that the back
        // key has something to close next.
        app.PressEach({panel == POPUP_SETTING ? "Close" : "Back", button});
        EXPECT_TRUE(app.IsOpen(panel)) << button;
        app.Back();
        EXPECT_FALSE(app.IsOpen(panel)) << button;
        // With the screen already closed, this press reaches the main menu, which must stay. The
        // check after it is an ASSERT because the next door is pressed from there.
        app.Back();
        ASSERT_TRUE(app.IsOpen(MAIN_MENU)) << button;
        EXPECT_TRUE(OnShow().object.IsActive()) << button;
    }
}

TEST(MainMenu, BattleStartsStageZeroWithoutAnAdReward) {
    MenuApp app(OwnChaser);
    // Leftovers of an earlier stage. Battle must replace the 3 with 0 and clear the bonus, or the
    // match would start with both.
    ConstantCurrentLevel::Instance() = {.currentLevelId = 3, .AdReward = BaseItem{4, 1, ItemType::BoostItem}};
    app.Press("Battle");
    EXPECT_EQ(app.scene.Name(), NameConstants::Battle);
    EXPECT_EQ(ConstantCurrentLevel::Instance().currentLevelId, 0);
    EXPECT_FALSE(ConstantCurrentLevel::Instance().AdReward);
}

TEST(MainMenu, BattleWithoutANetworkOnlySaysSo) {
    MenuApp app;
    // Names under "invalid" are reserved and never resolve, so the connection fails without
    // depending on the machine's network.
    engine::GetRoomClient().UseServer(*engine::ServerAddress::Parse("nowhere.invalid"));
    ConstantCurrentLevel::Instance().currentLevelId = 3;
    app.Press("Battle");
    EXPECT_TRUE(app.Shows("Check your internet connection!"));
    app.Press("OK");
    EXPECT_TRUE(app.IsOpen(MAIN_MENU));
    // The level may only be changed once the match can start.
    EXPECT_EQ(ConstantCurrentLevel::Instance().currentLevelId, 3);
}

TEST(Showcase, ADragTurnsTheHeroUntilTheFingerLifts) {
    MenuApp app(OwnChaser);
    const engine::Vec2 start = CenterOf(app, "Turntable");
    Drag(app, start, start + engine::Vec2{100, 0});
    // Moves back to the start without touching. If the hero still followed the finger, this would
    // undo the turn made by the 100 pixels of the drag.
    app.input.MoveFinger(engine::Input::mouseFinger, start);
    app.Wait(0.2f);
    EXPECT_NEAR(OnShow().transform.EulerAngles().y, 160, 0.1f);
}

TEST(Loadout, OffersWhatSuitsTheHeroOnShow) {
    MenuApp app(OwnChaser);
    // In the order LevelUp, Select, Summon. The chosen hero gives true, false, false; an owned but
    // unchosen one true, true, false; a locked one false, false, true.
    const auto offered = [&] { return std::array{app.Has("LevelUp"), app.Has("Select"), app.Has("Summon")}; };
    // Compared again at the end, since looking at the locked Bloodaxe must not add a record for
    // him to the save.
    const std::size_t records = app.Heroes().Units().size();
    app.Press("Heroes");
    EXPECT_EQ(offered(), (std::array{true, false, false}));
    app.Press("HeroBloodaxe");
    EXPECT_EQ(offered(), (std::array{false, false, true}));
    app.Press("HeroChaser");
    EXPECT_EQ(offered(), (std::array{true, true, false}));
    EXPECT_EQ(app.Shown<PanelInfoCharacter>().textNameHero->text, "Chaser");

    app.Press("Select");
    EXPECT_EQ(offered(), (std::array{true, false, false}));
    EXPECT_EQ(app.OnDisk()->GetUnitRoamingData().indexUnitSelectBattle, UnitType::Chaser);
    // Looking at Samnite without pressing Select is no choice, so leaving the list puts Chaser
    // back on show.
    app.PressEach({"HeroSamnite", "Back"});
    EXPECT_EQ(OnShow().unitType, UnitType::Chaser);
    // Samnite and Chaser were each shown more than once, yet there is one entry per hero: they are
    // reused and not built again.
    EXPECT_EQ(HeroManager::Instance()->heros.size(), 3u);
    EXPECT_EQ(app.Heroes().Units().size(), records);
}

// The names of the marked cells of the hero list.
std::vector<std::string> Marked() {
    std::vector<std::string> names;
    for (const HeroItemUI* cell : engine::GetScene().FindComponents<HeroItemUI>()) {
        // A mark's own flag can stay set in a list that is closed, so the cell must also be active
        // through all its parents.
        if (cell->object.IsActiveInHierarchy() && cell->goSelectMark->IsActive()) names.push_back(cell->object.name);
    }
    return names;
}

TEST(Loadout, MarksTheLastTappedHeroUntilTheListCloses) {
    MenuApp app(OwnChaser);
    app.Press("Heroes");
    EXPECT_EQ(Marked(), std::vector<std::string>{"HeroSamnite"});
    app.Press("HeroBloodaxe");
    EXPECT_EQ(Marked(), std::vector<std::string>{"HeroBloodaxe"});
    // Leads to the store and closes the list. On return the mark is back on Samnite, the hero
    // chosen for battle, while Bloodaxe stays on show.
    app.Press("Summon");
    app.Back();
    EXPECT_EQ(OnShow().unitType, UnitType::Bloodaxe);
    EXPECT_EQ(Marked(), std::vector<std::string>{"HeroSamnite"}) << "the list was closed meanwhile";
}

TEST(Loadout, ALockedHeroIsBlackUntilHeIsWon) {
    MenuApp app(OwnChaser);
    app.PressEach({"Heroes", "HeroBloodaxe"});
    EXPECT_TRUE(IsPaintedBlack());
    app.Press("Summon");
    ASSERT_TRUE(app.IsOpen(PANEL_STORE));
    // Unlocks him directly in the save while the store is open. Going back must then read the
    // record again, repaint him and offer Select.
    app.Heroes().UnlockUnit(UnitType::Bloodaxe);
    app.Back();
    EXPECT_EQ(OnShow().unitType, UnitType::Bloodaxe);
    EXPECT_FALSE(IsPaintedBlack());
    EXPECT_TRUE(app.Has("Select"));
}

}  // namespace
