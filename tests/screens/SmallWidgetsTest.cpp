// The countdown label, the badge and the dialogs of the older menu stack.

#include "content/menu/MetaScreens.h"
#include "engine/gui/GuiBuilder.h"
#include "screens/dialogs/Dialogs.h"
#include "screens/upgrade/ExpUI.h"
#include "screens/widgets/BadgeUI.h"
#include "screens/widgets/UITimeRemain.h"
#include "support/MenuApp.h"

namespace {

// TestApp is a base and so is built before the members, which create their objects in its scene.
class Countdown : public testing::Test, public TestApp {
protected:
    Countdown() { countdown.TimeLb = label; }

    // What it shows in each of the next seconds.
    std::vector<std::string> Watch(int seconds) {
        std::vector<std::string> texts;
        for (int i = 0; i < seconds; ++i) {
            // Reads in the middle of each second, where a small error in the frame times cannot
            // tip the text into the next one.
            Wait(0.5f);
            texts.push_back(label.text);
            Wait(0.5f);
        }
        return texts;
    }

    static constexpr auto format = TimeRemainFormatType::HHMMSS;
    // Must stay above the countdown, which is added to this label's object and is initialised
    // after it.
    engine::Text& label = engine::CreateObject("Countdown").Add<engine::Text>();
    UITimeRemain& countdown = label.object.Add<UITimeRemain>();
};

TEST_F(Countdown, CountsToZeroOrToItsEndText) {
    using Texts = std::vector<std::string>;
    countdown.SetTimeRemain(2, format);
    // Part seconds are rounded up: after 0.5 seconds 1.5 are left and the label shows 02, after
    // 1.5 it shows 01. Having reached zero, it stays there.
    EXPECT_EQ(Watch(4), (Texts{"00:00:02", "00:00:01", "00:00:00", "00:00:00"}));
    // The time goes to {0} and the colour word to {1}. The end text replaces the whole pattern and
    // not only the time.
    countdown.SetTimeRemain(2, "{1} {0}", "Over", format, "red");
    EXPECT_EQ(Watch(4), (Texts{"red 00:00:02", "red 00:00:01", "Over", "Over"}));
    // 90000 seconds are 25 hours, so the hours run on past 24 instead of wrapping into days.
    countdown.SetTimeRemain(90000, "{1} {0}", "", format, "");
    EXPECT_EQ(Watch(1), Texts{"25:00:00"}) << "a pattern that does not fit is left out";
}

TEST_F(Countdown, WarnsNearTheEndAndStandsStillInAMatch) {
    const engine::Color red{1, 0, 0};
    countdown.SetChangeColor(red, 10, true, false);
    countdown.SetTimeRemain(11, format);
    // Leaves 10.5 seconds, still above the limit of 10, so the colour is untouched. The next wait
    // brings it down to 9.3 and the warning must be on.
    Wait(0.5f);
    EXPECT_EQ(label.color, engine::Color{});
    Wait(1.2f);
    // The alpha moves during the warning, so it is set to 1 for this comparison and checked by
    // itself below.
    EXPECT_EQ(label.color.WithAlpha(1), red);
    EXPECT_NEAR(label.color.a, 0.7f, 0.05f);

    // The last flag makes the countdown stand still. With 9.3 seconds left it goes on showing 10
    // however long the wait; running on, it would show 07 after these 3 seconds.
    countdown.SetChangeColor(red, 10, false, true);
    Wait(3);
    EXPECT_EQ(label.text, "00:00:10");
}

TEST(Badge, FollowsItsNumberAndPulsesOnlyWhileShown) {
    TestApp app;
    auto& badge = engine::CreateObject("Badge").Add<BadgeUI>();
    // The same object is switched on and off and scaled, so one transform tells the whole story.
    badge.badgeGo = badge.imageBG = badge.object.AddChild("Dot");
    const auto scaleAfter = [&](float seconds) {
        app.Wait(seconds);
        return badge.imageBG->transform.LocalScale().x;
    };
    badge.HandleUpdateBadge(nullptr, BadgeData{.number = 0});
    EXPECT_EQ(scaleAfter(3.8f), 1);
    badge.HandleUpdateBadge(nullptr, BadgeData{.number = 2});
    // An update that carries no number must leave the 2 in place; the pulse checked next would
    // otherwise not come.
    badge.HandleUpdateBadge(nullptr, {});
    // Timed from the moment the badge appears: the 3.8 seconds spent hidden do not count. Three
    // seconds on, the scale is near its peak, and one second later it is exactly 1 again.
    EXPECT_NEAR(scaleAfter(3), BadgeUI::SCALE, 0.05f);
    EXPECT_EQ(scaleAfter(1), 1);
}

TEST(ExpBar, ShowsTheLevelInTheFrameThatEndsTheFill) {
    TestApp app;
    // Puts the bar together by hand from the parts it needs, without the screen around it.
    engine::Canvas& canvas = engine::MakeCanvas(engine::CreateObject("Canvas"));
    auto& bar = canvas.object.Add<ExpUI>();
    const auto layout = engine::RectLayout::At(engine::anchor::center, {}, {200, 20});
    bar.imageStatBarLevel = engine::AddImage(canvas.object, "Main", layout);
    bar.imageStatBarLevelFake = engine::AddImage(canvas.object, "Preview", layout);
    bar.imageHightLevel = engine::RectOf(engine::AddElement(canvas.object, "Marker"));
    bar.textLevel = engine::AddText(canvas.object, "Level", layout, "");
    engine::Image& main = *bar.imageStatBarLevel;
    // Steps until the fill reaches its end, and gives the text of that frame.
    const auto textAtEnd = [&](float end) {
        // At most 20 steps of 0.1 seconds, so a fill that never ends fails the check below instead
        // of hanging. The comparison is exact because the fill has to land on its end value.
        for (int frame = 0; frame < 20 && main.fillAmount != end; ++frame) app.StepFrames(1, 0.1f);
        EXPECT_EQ(main.fillAmount, end);
        return bar.textLevel->text;
    };

    main.fillAmount = 0;
    bar.GetExpIncrease(0.4f, "3");
    // The marker is hidden while the fill runs and returns in the frame that ends it.
    EXPECT_FALSE(bar.imageHightLevel->object.IsActive());
    EXPECT_EQ(textAtEnd(0.4f), "LEVEL 3");
    EXPECT_TRUE(bar.imageHightLevel->object.IsActive());

    // A level-up runs the bar full and starts it over from empty.
    main.fillAmount = 0.8f;
    // The text changes at the turn, between the run to full and the new start, which is what the
    // loop waits for.
    bar.GetExpIncrease(0.4f, "4", true);
    float highest = 0;
    while (bar.textLevel->text != "LEVEL 4") {
        // Ends the loop if the new level never appears.
        ASSERT_LT(app.clock.Time(), 10);
        highest = std::max(highest, main.fillAmount);
        app.StepFrames(1, 0.1f);
    }
    // Steps of 0.1 seconds can jump over the exact maximum, so nearly full is enough here.
    EXPECT_GT(highest, 0.95f);
    EXPECT_LT(main.fillAmount, 0.4f);
    EXPECT_EQ(textAtEnd(0.4f), "LEVEL 4");
    // Gives the label time to come back to its normal size after the level change.
    app.Wait(0.3f);
    EXPECT_EQ(bar.textLevel->transform.LocalScale().x, 1);
}

TEST(OlderDialogs, CloseByTheirButtons) {
    MenuApp app;
    engine::Instantiate(content::menu::dialogManagerPath);
    VictoryDialog::Show();
    app.Press("NextLevel");
    // Closing must clear the instance, not merely hide the dialog.
    EXPECT_EQ(VictoryDialog::Instance(), nullptr);
    PickSkillDialog::Show();
    app.Press("Close");
    EXPECT_EQ(PickSkillDialog::Instance(), nullptr);
}

}  // namespace
