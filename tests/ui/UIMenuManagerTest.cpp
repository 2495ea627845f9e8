/*
 * Checks the panel manager's stack: what is visible after panels open and close, who gets the
 * close hook and callback, and when a popup pauses the game. PanelApp registers small templates
 * for four panel types and opens the main menu, so tests start with one panel on the stack. Show
 * and Back let the app settle, while tests about overlapping or unfinished transitions call the
 * manager directly and check before settling. Shown then reads the active panels, sorted by canvas
 * order.
 */
#include "content/kit/Kit.h"
#include "engine/runtime/Enum.h"
#include "support/InterfaceApp.h"
#include "ui/panels/SimpleSlideMenu.h"

namespace {

namespace kit = content::kit;
using enum PanelType;
using Types = std::vector<PanelType>;

// Both overrides count without calling the base, so a test sees how often the manager or a button
// reaches them. The counts add up over repeated openings, since a closed popup is kept and used
// again.
template <class Base>
class Counting final : public Base {
public:
    int dataGiven = 0;
    int closeHooks = 0;

    void SetData(const std::any&) override { ++dataGiven; }
    void HandleOnBackKey() override { ++closeHooks; }
};
using Popup = Counting<SimpleBasePopup>;

// A scene with a main menu, a slide screen with a header and one without, and a popup that pauses.
class PanelApp : public InterfaceApp {
public:
    explicit PanelApp(const char* sceneName = NameConstants::Menu) : InterfaceApp(sceneName) {
        resources.AddTemplate(kit::PanelPath(MAIN_MENU), [](engine::Object& root) {
            engine::MakeCanvas(root);
            // With this off, the back key leaves the main menu open, which makes it the end of the
            // walk down the stack.
            root.Add<SimpleBaseMenu>().canEscapeKeyClose = false;
        });
        resources.AddTemplate(kit::PanelPath(PANEL_STORE),
                              [](engine::Object& root) { kit::Page(root.Add<SimpleSlideMenu>(), "Store"); });
        resources.AddTemplate(kit::PanelPath(PANEL_TALENT), [](engine::Object& root) {
            engine::MakeCanvas(root);
            root.Add<SimpleSlideMenu>();
        });
        resources.AddTemplate(kit::PanelPath(POPUP_PAUSE), [](engine::Object& root) {
            auto& popup = root.Add<Popup>();
            kit::Popup(popup, {800, 500}, "Pause");
            popup.isPauseGame = true;
            popup.delayPause = 0.4f;
        });
        Show(MAIN_MENU);
    }

    void Show(PanelType type) {
        Manager().ShowPanel(type);
        Settle();
    }
    void Back() {
        StrikeKey(*this, engine::Key::Escape);
        Settle();
    }
    // From back to front.
    Types Shown() const {
        Types shown;
        for (PanelType type : engine::EnumValues<PanelType>()) {
            // A panel that was not opened yet has no object, so the null check must come before
            // IsActive.
            if (Manager().GetPanel(type) && Manager().GetPanel(type)->IsActive()) shown.push_back(type);
        }
        std::ranges::sort(shown, {}, [this](PanelType type) {
            return Manager().GetPanel(type)->Require<engine::Canvas>().sortingOrder;
        });
        return shown;
    }
    Popup& PausePopup() const { return Manager().GetPanel(POPUP_PAUSE)->Require<Popup>(); }
};

TEST(UIMenuManagerTest, ClosingWalksBackDownTheStackToTheMainMenu) {
    PanelApp app;
    app.Show(PANEL_STORE);
    app.Show(PANEL_TALENT);
    app.Show(POPUP_PAUSE);
    // A slide screen hides what lies below it, but a popup leaves the screen below it visible.
    EXPECT_EQ(app.Shown(), (Types{PANEL_TALENT, POPUP_PAUSE}));
    app.Back();
    EXPECT_EQ(app.Shown(), Types{PANEL_TALENT});
    app.Back();
    EXPECT_EQ(app.Shown(), Types{PANEL_STORE});
    app.TapAndSettle("Back");
    EXPECT_EQ(app.Shown(), Types{MAIN_MENU});
    app.Back();
    EXPECT_EQ(app.Shown(), Types{MAIN_MENU});
}

TEST(UIMenuManagerTest, OutsideTheMenuSceneNothingComesBack) {
    PanelApp app(NameConstants::Battle);
    app.Show(PANEL_STORE);
    app.Back();
    // The main menu was opened first here too, yet in this scene closing the store does not bring
    // it back.
    EXPECT_EQ(app.Shown(), Types{});
}

TEST(UIMenuManagerTest, WhatIsOpenOrUnknownChangesNothing) {
    PanelApp app;
    app.Show(POPUP_PAUSE);
    app.Show(POPUP_PAUSE);
    app.Show(PANEL_MAIL);
    EXPECT_EQ(app.TakeErrors("don't find prefab PANEL_MAIL"), 1);
    // The second Show of the open popup gave it no new data.
    EXPECT_EQ(app.PausePopup().dataGiven, 1);
    app.Back();
    // A single Back reaches the main menu, so neither the repeated nor the failed Show left an
    // entry on the stack.
    EXPECT_EQ(app.Shown(), Types{MAIN_MENU});
}

TEST(UIMenuManagerTest, AHideRemovesItsOwnEntryThoughAnotherOpenedMeanwhile) {
    PanelApp app;
    app.Show(POPUP_PAUSE);
    // Not settled on purpose: the popup is still hiding when the store opens above it. Its end
    // must take the popup off the stack, not the store that is on top by then.
    app.Manager().CloseTopPanel();
    app.Show(PANEL_STORE);
    EXPECT_EQ(app.Shown(), Types{PANEL_STORE});
    app.Back();
    EXPECT_EQ(app.Shown(), Types{MAIN_MENU});
}

TEST(UIMenuManagerTest, APopupThatComesBackIsStillAPopup) {
    PanelApp app;
    app.Show(POPUP_PAUSE);
    app.PausePopup().object.SetActive(false);
    app.Manager().OpenTopPanel();
    // Reopening hands over the data again, so the count goes from 1 to 2.
    EXPECT_EQ(app.PausePopup().dataGiven, 2);
    app.Show(PANEL_STORE);
    // The popup is still treated as one: the store opens in front of it without hiding it, as it
    // would hide a screen.
    EXPECT_EQ(app.Shown(), (Types{POPUP_PAUSE, PANEL_STORE}));
}

TEST(UIMenuManagerTest, AScreenThatOthersDeactivatedOpensAgain) {
    PanelApp app;
    app.Manager().GetPanel(MAIN_MENU)->SetActive(false);
    app.Show(MAIN_MENU);
    EXPECT_EQ(app.Shown(), Types{MAIN_MENU});
}

TEST(UIMenuManagerTest, TheCloseHookAndTheCallbackFollowHowItIsClosed) {
    PanelApp app;
    std::vector<Types> seenByCallback;
    const auto look = [&] { seenByCallback.push_back(app.Shown()); };

    app.Show(POPUP_PAUSE);
    app.Manager().CloseTopPanel(true, look);
    // With true the close is done within the call, so the callback has run before any settling,
    // and the close hook is skipped.
    EXPECT_EQ(seenByCallback.size(), 1u);
    EXPECT_EQ(app.PausePopup().closeHooks, 0);

    app.Show(POPUP_PAUSE);
    app.Manager().CloseTopPanel(false, look);
    // The popup is already closing, so this call adds neither a callback nor a hook.
    app.Manager().CloseTopPanel(false, look);
    app.Settle();
    // Two lists, one from each finished close, both without the popup: the callback runs after it
    // is hidden.
    EXPECT_EQ(seenByCallback, std::vector(2, Types{MAIN_MENU}));
    EXPECT_EQ(app.PausePopup().closeHooks, 1);

    app.Show(POPUP_PAUSE);
    app.TapAndSettle("Close");
    // One tap on the button raises the count from 1 to 3, two hook calls where
    // CloseTopPanel(false) made one.
    EXPECT_EQ(app.PausePopup().closeHooks, 3);
}

TEST(UIMenuManagerTest, APopupPausesAfterItsDelayAndOnlyWhileItIsOpen) {
    PanelApp app;
    // The manager is called directly because Show would settle first, and the waits have to count
    // from the opening: 0.3 s is before the delay of 0.4 s, 0.5 s after it.
    app.Manager().ShowPanel(POPUP_PAUSE);
    app.Wait(0.3f);
    EXPECT_EQ(app.clock.timeScale, 1);
    app.Wait(0.2f);
    EXPECT_EQ(app.clock.timeScale, 0);
    app.Back();
    EXPECT_EQ(app.clock.timeScale, 1);

    app.Manager().ShowPanel(POPUP_PAUSE);
    // Closed before the delay is over, the popup must not stop the clock later.
    app.Manager().CloseTopPanel(true);
    app.Settle();
    EXPECT_EQ(app.clock.timeScale, 1);
}

TEST(UIMenuManagerTest, ASlidePartReturnsToWhereItFirstRested) {
    PanelApp app;
    app.Show(PANEL_STORE);
    const engine::Vec2 rest = CenterOf(app, "Back");
    app.Back();
    app.Manager().ShowPanel(PANEL_STORE);
    // The part is not to be found right after reopening, so the match below comes from a slide
    // that really ran.
    EXPECT_FALSE(engine::FindElementByName("Back"));
    app.Settle();
    EXPECT_EQ(CenterOf(app, "Back"), rest);
}

}  // namespace
