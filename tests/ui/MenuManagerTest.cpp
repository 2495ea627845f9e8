/*
 * Checks how the menu manager stacks menus and dialogs, answers the back key, reports misuse and
 * runs a slide transition. The fixture maps numbered menu and dialog types to builder functions,
 * so the static Show of such a type has the manager build it. Closing takes effect over frames, so
 * a test steps the app after a key or a Hide before it looks at the result.
 */
#include "engine/gui/GuiBuilder.h"
#include "support/TestApp.h"
#include "support/Touches.h"
#include "ui/menus/MenuTransitions.h"
#include "ui/menus/SimpleMenu.h"

namespace {

// Distinct numbers give distinct types, and so distinct typeid keys and instances. Hide is named
// through the class because plain lookup in a template skips a base that depends on its parameter.
template <int number>
struct Page final : SimpleMenu<Page<number>> {
    void OnBackPressed() override { Page::Hide(); }
};

template <int number>
struct Box final : SimpleDialog<Box<number>> {
    int timesVisible = 0;

    void OnDialogBecameVisible() override { ++timesVisible; }
    void OnBackPressed() override { Box::Hide(); }
};

template <class T>
void Build(engine::Object& root) {
    engine::MakeCanvas(root);
    root.Add<T>();
}

template <class T>
int OrderOf() {
    return T::Instance()->object.template Require<engine::Canvas>().sortingOrder;
}

class MenuManagerTest : public testing::Test {
protected:
    MenuManagerTest() {
        manager.menuTemplates = {{typeid(Page<1>), Build<Page<1>>}, {typeid(Page<2>), Build<Page<2>>}};
        manager.dialogTemplates = {{typeid(Box<1>), Build<Box<1>>}, {typeid(Box<2>), Build<Box<2>>}};
    }
    void Back() {
        StrikeKey(app, engine::Key::Escape);
        app.StepFrames();
    }

    TestApp app;
    MenuManager& manager = engine::CreateObject("Menus").Add<MenuManager>();
};

TEST_F(MenuManagerTest, TheBackKeyClosesDialogsAndThenMenusFromTheTop) {
    Page<1>::Show();
    Page<2>::Show();
    Box<1>::Show();
    Box<2>::Show();
    EXPECT_FALSE(Page<1>::Instance()->object.IsActive());
    // Menus and dialogs share one numbering: two pages and two boxes put the last box at 4, while
    // a box opened alone gets 1.
    EXPECT_EQ(OrderOf<Box<2>>(), 4);

    Back();
    EXPECT_FALSE(Box<2>::Instance());
    // The first call came when this box opened, the second when the box above it closed.
    EXPECT_EQ(Box<1>::Instance()->timesVisible, 2);
    Back();
    Back();
    EXPECT_FALSE(Page<2>::Instance());
    EXPECT_TRUE(Page<1>::Instance()->object.IsActive());
}

TEST_F(MenuManagerTest, ALoneDialogIgnoresTheBackKeyAndOpensOnlyOnce) {
    Box<1>::Show();
    EXPECT_EQ(OrderOf<Box<1>>(), 1);
    Box<1>::Show();
    Back();
    EXPECT_EQ(manager.object.Children().size(), 1u);
    Box<1>::Hide();
    app.StepFrames();
    EXPECT_FALSE(Box<1>::Instance());
}

TEST_F(MenuManagerTest, RefusesWhatIsNotOnTopAndThrowsForWhatHasNoTemplate) {
    manager.DEBUG = true;
    Page<1>::Show();
    Page<2>::Show();
    Page<1>::Hide();
    app.StepFrames();
    EXPECT_EQ(app.TakeErrors("cannot be closed because it is not on top of stack"), 1);
    EXPECT_TRUE(Page<1>::Instance());

    const auto messageOf = [](auto open) -> std::string {
        try {
            open();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    };
    EXPECT_EQ(messageOf([] { Page<3>::Show(); }), "Open Menu Error!");
    EXPECT_TRUE(messageOf(Box<3>::Show).starts_with("Prefab not found for type "));
}

TEST_F(MenuManagerTest, ATransitionDelaysTheCloseAndBringsThePanelBackToItsPlace) {
    constexpr engine::Vec2 rest{40, 60};
    engine::Ref<engine::RectTransform> panel;
    manager.dialogTemplates[typeid(Box<1>)] = [&](engine::Object& root) {
        Build<Box<1>>(root);
        // A kept dialog is shown again in the second round, so the slide has to bring the panel
        // back to its first resting place, not to where the last close left it.
        root.Require<Dialog>().DestroyWhenClosed = false;
        panel = engine::RectOf(
            engine::AddElement(root, "Panel", engine::RectLayout::At(engine::anchor::center, rest, {200, 100})));
        auto& slide = root.Add<MenuSlideTransition>();
        slide.rectTransform = panel;
        slide.ScaleUpEnterTransition = false;
    };
    for (int round = 0; round < 2; ++round) {
        Box<1>::Show();
        EXPECT_EQ(panel->AnchoredPosition().y, app.screen.Size().y + 100);
        app.Wait(0.4f);
        EXPECT_EQ(panel->AnchoredPosition(), rest);
        Box<1>::Hide();
        app.Wait(0.2f);
        EXPECT_TRUE(panel->object.IsActiveInHierarchy());
        app.Wait(0.2f);
        EXPECT_FALSE(panel->object.IsActiveInHierarchy());
        // Half the screen plus half the panel's width of 200 puts it just past the side, at 1060
        // on a screen 1920 wide.
        EXPECT_EQ(panel->AnchoredPosition().x, (app.screen.Size().x + 200) / 2);
    }
}

}  // namespace
