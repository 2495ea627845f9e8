/*
 * Opens the menu scene and checks what its setup object does at start, on pause, after a purchase,
 * with a damaged save and at sign-in. BuildMenu creates the bus, cover and panel manager around
 * it, and Start opens the scene, again if a test calls it twice, as a return to the menu does.
 * Messages for the player end in a recorder that shares its list with the fixture through a slot.
 * Each test arranges the save or the sign-in provider before calling Start.
 */
#include "core/GameSetup.h"

#include "core/EventDispatcher.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"
#include "engine/gui/GuiBuilder.h"
#include "engine/providers/PurchaseProvider.h"
#include "engine/providers/SignInProvider.h"
#include "screens/loading/PanelLoading.h"
#include "support/TestApp.h"
#include "ui/message/PopupMessageData.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/UIMenuManager.h"

namespace {

using Messages = std::vector<PopupMessageData>;

// Takes the message popup's place, and keeps what it is asked to show.
struct MessageRecorder : BasePopup {
    void SetData(const std::any& data) override {
        // The popup is created from a template and the tests hold no reference to it, so messages
        // go to a slot that both sides can reach.
        engine::Slot<Messages>().push_back(std::any_cast<PopupMessageData>(data));
    }
};

struct SignedIn : engine::SignInProvider {
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    std::optional<engine::SignedInUser> LocalUser() const override { return engine::SignedInUser{"1", userName}; }

    std::string userName;
};

void BuildMenu(engine::Scene& scene) {
    scene.Create("Bus").Add<EventDispatcher>();
    scene.Create("Setup").Add<GameSetup>();
    engine::Object& cover = scene.Create("Cover");
    cover.AddChild("Spinner");
    cover.Add<PanelLoadingSmall>();
    // The template name must match the one that the fixture registers, or no message would reach
    // the recorder.
    scene.Create("Panels").Add<UIMenuManager>().panelBaseData.dialogTemplates = {{PanelType::POPUP_MESSAGE, "Message"}};
}

class GameSetupTest : public testing::Test {
protected:
    GameSetupTest() {
        app.resources.AddScene(NameConstants::Menu, BuildMenu);
        app.resources.AddTemplate("Message", [](engine::Object& root) {
            engine::MakeCanvas(root);
            root.Add<MessageRecorder>();
        });
    }

    GameSetup& Start() {
        app.Open(NameConstants::Menu);
        app.StepFrames();
        return *GameSetup::Instance();
    }
    void CompletePurchase(const char* id) {
        // The cover is shown first, so that finding its spinner off afterwards proves that
        // completing the purchase hid it.
        PanelLoadingSmall::Instance()->Show();
        engine::GetPurchaseProvider().onPurchaseCompleted.Raise({id, "", ""});
        EXPECT_FALSE(app.scene.Find("Cover")->FindChild("Spinner")->IsActive());
    }
    // Reads through the load call and not the live instance, so gems that were granted but not
    // saved do not count.
    static int SavedGems() { return BaseRoamingData::LoadOrCreateUserData()->GetCurrencyRoamingData().Gem(); }

    TestApp app;
    Messages& messages = engine::Slot<Messages>();
};

TEST_F(GameSetupTest, StartsOnTheLowPresetAndForwardsTheBackKey) {
    Start();
    EXPECT_EQ(app.clock.targetFrameRate, 40);
    EXPECT_FLOAT_EQ(app.screen.viewScale, 0.7f);
    // Each gem pack needs a price to show, while an unknown id gives an empty text and no failure.
    for (const EconomyData& pack : StoreTable::Get().gems) EXPECT_NE(GameSetup::GetPriceById(pack.productID), "");
    EXPECT_EQ(GameSetup::GetPriceById("unknown"), "");

    app.input.PressKey(engine::Key::Escape);
    app.Wait(3);
    EXPECT_EQ(app.CountLogged("InputKeyCodeEscape"), 1);
    // Also shows that an ordinary start brings up no message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(GameSetupTest, APauseWhilePausedKeepsTheScaleToRestore) {
    GameSetup& setup = Start();
    std::vector<float> posted;
    EventDispatcher::Instance()->RegisterListener(
        EventID::TimeScaleChange,
        {&setup, [&](engine::Component*, const std::any& param) { posted.push_back(std::any_cast<float>(param)); }});
    setup.SetTimeScale(2);
    setup.SetIsPause(true);
    // The second pause happens at scale 0. If it stored that as the scale to restore, the game
    // would stay stopped after resuming; 2 must come back. Each call still posts its scale, hence
    // 2, 0, 0, 2.
    setup.SetIsPause(true);
    EXPECT_TRUE(setup.IsPause());
    setup.SetIsPause(false);
    EXPECT_EQ(app.clock.timeScale, 2);
    EXPECT_EQ(posted, (std::vector<float>{2, 0, 0, 2}));
}

TEST_F(GameSetupTest, APurchaseIsGrantedOnceSavedAndShown) {
    Start();
    // A second visit to the menu and an extra setup object must not leave more than one handler on
    // the purchase event, or the gems would be granted and shown twice.
    Start();
    engine::CreateObject("Duplicate").Add<GameSetup>();
    const EconomyData& pack = StoreTable::Get().gems[1];
    CompletePurchase(pack.productID.c_str());

    EXPECT_EQ(SavedGems(), pack.quantity);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Type, PopupMessageType::REWARD);
    EXPECT_EQ(messages[0].baseItems, (std::vector<BaseItem>{{0, pack.quantity, ItemType::Gem}}));
}

TEST_F(GameSetupTest, AProductThatPaysNothingIsNoReward) {
    Start();
    // This product has no reward to hand out, so the purchase logs an error, shows no message and
    // still takes the cover away.
    CompletePurchase("no_ads");
    EXPECT_EQ(app.TakeErrors("[IAP] Not implement: no_ads"), 1);
    EXPECT_TRUE(messages.empty());

    // With the last pack taken out of the table, the purchase below finds no row for its id. The
    // player is then told that it failed, and no gems are saved.
    const_cast<StoreTable&>(StoreTable::Get()).gems.pop_back();
    CompletePurchase("gem_pack_9999");
    EXPECT_EQ(app.TakeErrors("Show message fail"), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Title, "Purchase Failed!");
    EXPECT_EQ(SavedGems(), 0);
}

TEST_F(GameSetupTest, ThePlayerIsToldOnceOfADamagedSave) {
    // Cut-off JSON, put in place before the first start so that loading runs into it.
    app.memory->contents[BaseRoamingData::FileName] = "{half";
    // The menu is visited twice, and the wait gives the message time to appear on each visit. One
    // error and one message in total show that the second visit does not repeat them.
    for (int visit = 0; visit < 2; ++visit) {
        Start();
        app.Wait(3);
    }
    EXPECT_EQ(app.TakeErrors("The save is damaged"), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Title.find("damaged"), std::string::npos);
}

TEST_F(GameSetupTest, SigningInTakesOverTheNameUnlessItIsEmpty) {
    const auto signIn = std::make_shared<SignedIn>();
    // Set before Start, so that the setup object finds this provider when it begins to listen.
    engine::SetSlot<engine::SignInProvider>(signIn);
    Start();
    // The empty name comes second, when there is already a name that it could wrongly wipe out.
    for (const char* name : {"Spartacus", ""}) {
        signIn->userName = name;
        signIn->onLoginSucceeded.Raise();
        EXPECT_EQ(BaseRoamingData::Instance().GetSettingRoammingData().userName, "Spartacus");
    }
}

}  // namespace
