// The countdown label, the badge and the dialogs of the older menu stack.

#include "content/menu/MetaScreens.h"
#include "screens/dialogs/Dialogs.h"
#include "screens/widgets/BadgeUI.h"
#include "screens/widgets/UITimeRemain.h"
#include "support/MenuApp.h"

namespace {

class Countdown : public testing::Test, public TestApp {
protected:
    Countdown() { countdown.TimeLb = label; }

    // What it shows in each of the next seconds.
    std::vector<std::string> Watch(int seconds) {
        std::vector<std::string> texts;
        for (int i = 0; i < seconds; ++i) {
            Wait(0.5f);
            texts.push_back(label.text);
            Wait(0.5f);
        }
        return texts;
    }

    static constexpr auto format = TimeRemainFormatType::HHMMSS;
    engine::Text& label = engine::CreateObject("Countdown").Add<engine::Text>();
    UITimeRemain& countdown = label.object.Add<UITimeRemain>();
};

TEST_F(Countdown, CountsToZeroOrToItsEndText) {
    using Texts = std::vector<std::string>;
    countdown.SetTimeRemain(2, format);
    EXPECT_EQ(Watch(4), (Texts{"00:00:02", "00:00:01", "00:00:00", "00:00:00"}));
    countdown.SetTimeRemain(2, "{1} {0}", "Over", format, "red");
    EXPECT_EQ(Watch(4), (Texts{"red 00:00:02", "red 00:00:01", "Over", "Over"}));
    countdown.SetTimeRemain(90000, "{1} {0}", "", format, "");
    EXPECT_EQ(Watch(1), Texts{"25:00:00"}) << "a pattern that does not fit is left out";
}

TEST_F(Countdown, WarnsNearTheEndAndStandsStillInAMatch) {
    const engine::Color red{1, 0, 0};
    countdown.SetChangeColor(red, 10, true, false);
    countdown.SetTimeRemain(11, format);
    Wait(0.5f);
    EXPECT_EQ(label.color, engine::Color{});
    Wait(1.2f);
    EXPECT_EQ(label.color.WithAlpha(1), red);
    EXPECT_NEAR(label.color.a, 0.7f, 0.05f);

    countdown.SetChangeColor(red, 10, false, true);
    Wait(3);
    EXPECT_EQ(label.text, "00:00:10");
}

TEST(Badge, FollowsItsNumberAndPulsesOnlyWhileShown) {
    TestApp app;
    auto& badge = engine::CreateObject("Badge").Add<BadgeUI>();
    badge.badgeGo = badge.imageBG = badge.object.AddChild("Dot");
    const auto scaleAfter = [&](float seconds) {
        app.Wait(seconds);
        return badge.imageBG->transform.LocalScale().x;
    };
    badge.HandleUpdateBadge(nullptr, BadgeData{.number = 0});
    EXPECT_EQ(scaleAfter(3.8f), 1);
    badge.HandleUpdateBadge(nullptr, BadgeData{.number = 2});
    badge.HandleUpdateBadge(nullptr, {});
    EXPECT_NEAR(scaleAfter(3), BadgeUI::SCALE, 0.05f);
    EXPECT_EQ(scaleAfter(1), 1);
}

TEST(OlderDialogs, CloseByTheirButtons) {
    MenuApp app;
    engine::Instantiate(content::menu::dialogManagerPath);
    VictoryDialog::Show();
    app.Press("NextLevel");
    EXPECT_EQ(VictoryDialog::Instance(), nullptr);
    PickSkillDialog::Show();
    app.Press("Close");
    EXPECT_EQ(PickSkillDialog::Instance(), nullptr);
}

}  // namespace
