/*
 * Checks small interface pieces: a volume bar bound to the saved settings, the canvas scaling
 * rule, the kit's placement helpers and its text button. Each test builds its own app and the few
 * objects it needs, then compares plain numbers such as a fill amount, a rectangle or the count of
 * playing sounds. Saved values and the screen size are set before the component under test is
 * added, because it picks them up as it starts.
 */
#include "content/kit/Kit.h"
#include "data/save/BaseRoamingData.h"
#include "engine/audio/AudioSource.h"
#include "support/InterfaceApp.h"
#include "ui/widgets/BaseSlider.h"
#include "ui/widgets/SmallComponents.h"

namespace {

namespace kit = content::kit;

TEST(WidgetsTest, AVolumeBarStartsAtTheSavedVolumeAndFollowsItsSlider) {
    InterfaceApp app;
    BaseRoamingData::Instance().GetSettingRoammingData().musicValue = 0.2f;
    engine::Ref<engine::Image> bar;
    const auto build = [&](engine::Object& root) {
        engine::MakeCanvas(root);
        bar = kit::Icon(root, kit::Fill());
        auto& volume = kit::SliderBar(root, "Music", kit::Size(600, 90)).object.Add<BaseSlider>();
        volume.imageActiveBar = bar;
        volume.sliderType = SliderType::MUSIC;
    };
    engine::Instantiate(build, "Settings");
    EXPECT_EQ(bar->fillAmount, 0.2f);
    Tap(app, "Music");
    // The tap lands in the middle of the slider, hence about half.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.01f);
}

TEST(WidgetsTest, OnlyAScreenWiderThanSixteenToNineMatchesTheHeight) {
    // With a height of 1080 the ratios are about 2.17, 1.78 and 1.33. The middle one is exactly
    // sixteen to nine and still matches the width.
    for (const auto& [width, match] : {std::pair{2340, 1.0f}, std::pair{1920, 0.0f}, std::pair{1440, 0.0f}}) {
        TestApp app;
        app.screen.size = {width, 1080};
        auto& scaler = engine::CreateObject("Canvas").Add<engine::CanvasScaler>();
        scaler.object.Add<AdjustCanvas>();
        EXPECT_EQ(scaler.MatchWidthOrHeight(), match) << width;
    }
}

TEST(KitTest, MarginsCountInwardFromEveryEdge) {
    TestApp app;
    engine::Object& canvas = engine::MakeCanvas(engine::CreateObject("Canvas")).object;
    // The parent's edges lie at -500 and 500 across and at -300 and 300 up, with y growing
    // upwards. For TopLeft that gives a left side of -500 + 10 = -490 and a top of 300 - 20 = 280.
    engine::Object& parent = kit::Group(canvas, "Parent", kit::Size(1000, 600));
    const std::pair<kit::Place, engine::Rect> cases[] = {
        {kit::TopLeft(10, 20, 100, 50), {{-490, 230}, {-390, 280}}},
        {kit::BottomRight(10, 20, 100, 50), {{390, -280}, {490, -230}}},
        {kit::Right(10, 20, 100, 50), {{390, -5}, {490, 45}}},
        {kit::TopStrip(20, 50, 10), {{-490, 230}, {490, 280}}},
        {kit::RightStrip(10, 100, 20), {{390, -280}, {490, 280}}},
    };
    for (const auto& [place, expected] : cases) {
        EXPECT_EQ(engine::RectOf(kit::Group(parent, "Child", place)).RectInParent(), expected);
    }
}

TEST(KitTest, AButtonIsLocalizedAndClicksOnlyWhileItCanBePressed) {
    InterfaceApp app;
    engine::Button& button =
        kit::TextButton(*app.Manager().canvas, "Go", kit::Size(400, 100), "ui/start_battle").button;
    button.interactable = false;
    Tap(app, "BATTLE");
    // The click sound stands in for the click: none while the button is disabled, one source after
    // a press that counts.
    EXPECT_TRUE(engine::PlayingAudioSources().empty());
    button.interactable = true;
    Tap(app, "BATTLE");
    EXPECT_EQ(engine::PlayingAudioSources().size(), 1u);
}

}  // namespace
