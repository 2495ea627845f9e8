/*
 * Tests the easing curves and the UI effects: bar fills, scale blurs, button presses, sliding
 * items, overlays, particles and screen captures. The fixture supplies a canvas, an image and a
 * counter that serves as the callback. A test starts an effect, steps virtual time by a known
 * amount and compares the exact state and the number of callbacks, so the results do not depend on
 * the speed of the machine.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/gui/GuiBuilder.h"
#include "support/TestApp.h"
#include "ui/effects/AnimationManager.h"
#include "ui/effects/BlurEffects.h"
#include "ui/effects/EaseUI.h"
#include "ui/effects/EffectUIManager.h"
#include "ui/effects/UIParticleManager.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/CaptureScreen.h"

namespace {

using engine::RectLayout;

TEST(EaseUITest, EveryCurveHasItsKnownValues) {
    using namespace EaseUI;
    // One row for each curve, with its value at 0.3. InQuad, for instance, gives 0.3 squared,
    // 0.09, and OutCubic gives 1 - 0.7 cubed, 0.657. The Back and Elastic curves may leave the
    // range from 0 to 1, hence the negative values.
    struct Case {
        float (*curve)(float);
        float atPoint3;
    };
    const Case cases[] = {
        {InSine, 0.1090f},     {OutSine, 0.4540f},    {InOutSine, 0.2061f},   {InQuad, 0.0900f},
        {OutQuad, 0.5100f},    {InCubic, 0.0270f},    {OutCubic, 0.6570f},    {OutQuart, 0.7599f},
        {InOutQuart, 0.0648f}, {InQuint, 0.0024f},    {OutQuint, 0.8319f},    {InOutQuint, 0.0389f},
        {InExpo, 0.0078f},     {OutExpo, 0.8750f},    {InOutExpo, 0.0312f},   {InCirc, 0.0461f},
        {OutCirc, 0.7141f},    {InOutCirc, 0.1000f},  {InBack, -0.0802f},     {OutBack, 0.9071f},
        {InOutBack, -0.0788f}, {InElastic, -0.0039f}, {OutElastic, 0.8750f},  {InOutElastic, 0.0239f},
        {InBounce, 0.0694f},   {OutBounce, 0.6806f},  {InOutBounce, 0.0450f},
    };
    for (const Case& each : cases) {
        // Shows the index of the row on a failure, since a function pointer would not tell which
        // curve it was.
        SCOPED_TRACE(&each - cases);
        EXPECT_NEAR(each.curve(0), 0, 1e-6f);
        EXPECT_NEAR(each.curve(0.3f), each.atPoint3, 1e-4f);
        EXPECT_NEAR(each.curve(1), 1, 1e-6f);
    }
    // An input past 1 must still give a number: the square root of 1 - 0.05 squared is 0.99875, so
    // the curve comes down again.
    EXPECT_NEAR(OutCirc(1.05f), 0.99875f, 1e-5f);
}

class EffectsTest : public testing::Test {
protected:
    // Must stay the first member: the ones below are initialised in order of declaration and need
    // a current App to be created in.
    TestApp app;
    EffectUIManager& effects = EffectUIManager::Instance();
    engine::Canvas& canvas = engine::MakeCanvas(engine::CreateObject("Canvas"));
    engine::Image& image =
        engine::AddImage(canvas.object, "Image", RectLayout::At(engine::anchor::center, {10, 20}, {200, 40}));
    int calls = 0;
    engine::Action count = [this] { ++calls; };
};

TEST_F(EffectsTest, AFrameLongerThanTheAnimationEndsItExactly) {
    canvas.StartRoutine(effects.IEFillAmount(image, 0.2f, 0.8f, 0.05f, count));
    canvas.StartRoutine(effects.IEScaleBlurIncrease(image, 0.05f, 1, 2, 0, 1, false, count));
    // One frame of 0.3 seconds overshoots both animations of 0.05, yet the values below must be
    // the end values exactly, not something beyond them.
    app.StepFrames(1, 0.3f);
    EXPECT_EQ(image.fillAmount, 0.8f);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_EQ(image.transform.LocalScale().x, 2);
    // The end values show in the frame that reaches them, while the callbacks follow one frame
    // later.
    EXPECT_EQ(calls, 0);
    app.StepFrames();
    EXPECT_EQ(calls, 2);
}

TEST_F(EffectsTest, WithNothingToDoAnAnimationCallsBackAtOnceButADelayDoesNot) {
    image.object.SetActive(false);
    canvas.StartRoutine(effects.IEFillAmount(image, 0, 0.5f, 1, count));
    canvas.StartRoutine(effects.IEFillAmount(image, 0, count));
    canvas.StartRoutine(effects.IEDelay(0, count));
    // StartRoutine runs a routine up to its first wait, so both fills have called back before any
    // step. The delay of 0 still waits for the next frame.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(image.object.IsActive());
    EXPECT_EQ(image.fillAmount, 1);
    app.StepFrames();
    EXPECT_EQ(calls, 3);
}

TEST_F(EffectsTest, APulseNeverEndsEvenWhenAStepLandsOnItsEnd) {
    app.StepFrames(1, 0.25f);
    canvas.StartRoutine(effects.IEScaleBlurIncrease(image, 0.5f, 1, 2, 0, 1, true, count));
    // Two steps of 0.25 make exactly the length of 0.5, with no rounding, so the pulse is hit
    // right on its end several times in these 2.5 seconds. It has to start over each time without
    // calling back.
    app.StepFrames(10, 0.25f);
    EXPECT_EQ(calls, 0);
}

TEST_F(EffectsTest, TheMarkerRidesTheFillEdgeUntilTheBarIsNearlyEmpty) {
    engine::RectTransform& marker = engine::RectOf(engine::AddElement(canvas.object, "Marker", {}));
    canvas.StartRoutine(effects.IEFillAmount(image, marker, 1, 0.25f, 0.1f, 0.25f));
    app.Wait(0.2f);
    EXPECT_TRUE(marker.object.IsActive());
    // The image is 200 wide and centred at 10, so its left edge is at -90. A fill of 0.25 covers
    // 50 of that, which puts the edge of the fill at -40.
    EXPECT_EQ(marker.AnchoredPosition().x, -40);
    // The last argument is the limit. At a fill of exactly 0.25 the marker was still shown; 0.2 is
    // below it and hides the marker.
    effects.UpdateHightImage(image.GetRect(), marker, 0.2f, 0.25f);
    EXPECT_FALSE(marker.object.IsActive());
}

TEST_F(EffectsTest, AButtonAnswersItsPressEvenInAPause) {
    // Scaled time stands still from here on, so the button can only animate on unscaled time,
    // which Wait keeps moving.
    app.clock.timeScale = 0;
    struct Case {
        ButtonAnimationType type;
        bool activeEffect;
        float held;
        float released;
    };
    auto& button = image.object.Add<BaseButton>();
    button.actonPointerDown.Add(this, count);
    button.actonPointerUp.Add(this, count);
    // NONE, or a switched-off effect, leaves the scale at 1. SCALE shrinks to 0.9 and returns on
    // release, while BACK stays at 0.9, so it has to come last: the other rows expect to start
    // from 1.
    for (const Case& each :
         {Case{ButtonAnimationType::NONE, true, 1, 1}, Case{ButtonAnimationType::SCALE, false, 1, 1},
          Case{ButtonAnimationType::SCALE, true, 0.9f, 1}, Case{ButtonAnimationType::BACK, true, 0.9f, 0.9f}}) {
        button.buttonAnimationType = each.type;
        button.activeEffect = each.activeEffect;
        button.PointerDown();
        app.Wait(0.4f);
        EXPECT_EQ(image.transform.LocalScale().x, each.held);
        button.PointerUp();
        app.Wait(0.4f);
        EXPECT_EQ(image.transform.LocalScale().x, each.released);
    }
    // Four cases with one press and one release each: the callbacks come even when nothing is
    // animated.
    EXPECT_EQ(calls, 8);
}

TEST_F(EffectsTest, ItemsSlideBackToWhereTheyFirstStood) {
    // Built inactive, so that the items are in place before the panel is shown for the first time.
    engine::Object& panel = engine::BuildInactive([](engine::Object&) {}, "Panel");
    panel.Add<AnimationManager>().menuAnimationItems = {{image.GetRect()}};
    for (int show = 0; show < 2; ++show) {
        panel.SetActive(true);
        app.Wait(0.6f);
        EXPECT_EQ(image.GetRect().AnchoredPosition(), engine::Vec2(10, 20));
        panel.SetActive(false);
        // Moves the item away while the panel is hidden. If each show took the current position as
        // home, the second pass would end at 300, 300.
        image.GetRect().SetAnchoredPosition({300, 300});
    }
}

TEST_F(EffectsTest, OverlaysFadeWithinTheirBoundsAndAZoomLeavesNoTrace) {
    auto& blur = image.object.Add<BlurEffectUI>();
    blur.image = image;
    blur.OnPointerDown({});
    // Frames this long would carry an unbounded fade past its limit; the alpha has to stop at
    // 30/255, about 0.118.
    app.StepFrames(3, 0.15f);
    EXPECT_FLOAT_EQ(image.color.a, 30.0f / 255);

    canvas.object.Add<ZoomBlurEffectUI>().ZoomBlur(image, 0.2f, 3);
    app.Wait(0.1f);
    EXPECT_LE(image.transform.LocalScale().x, 3);
    app.Wait(0.3f);
    EXPECT_FALSE(image.object.IsActive());
    // The zoom has to restore the scale as well as hide the image, or the next use would start
    // enlarged.
    EXPECT_EQ(image.transform.LocalScale().x, 1);
}

TEST_F(EffectsTest, AParticleEffectIsMadeOnceAndAnUnknownOneIsLogged) {
    app.resources.AddTemplate("Particles/Stars", [](engine::Object& root) {
        root.Add<BaseParticle>();
        root.Add<engine::ParticleSystem>();
    });
    auto& particles = engine::CreateObject("Particles").Add<UIParticleManager>();
    particles.path = "Particles";
    particles.baseParticleDatas = {{ParticleType::Test1, "Stars"}};
    // Test1 comes twice but may add only one child. Test2 has no entry in the list above, so it
    // adds none and logs an error.
    for (ParticleType type : {ParticleType::Test1, ParticleType::Test1, ParticleType::Test2})
        particles.ShowParticle(type);
    EXPECT_EQ(particles.object.Children().size(), 1u);
    // Taking the error both checks it and keeps the TestApp from failing the test at its end.
    EXPECT_EQ(app.TakeErrors("Test2"), 1);
}

TEST_F(EffectsTest, ACaptureNeverReplacesAnotherAndAFailedOneIsLogged) {
    // Numbers its pictures, so that the contents of a file tell which capture wrote it.
    struct Reader final : engine::ScreenReader {
        int pictures = 0;
        std::optional<std::string> ReadPng(int, int) override { return std::to_string(++pictures); }
    };
    engine::SetSlot<engine::ScreenReader>(std::make_shared<Reader>());
    auto& capture = canvas.object.Add<CaptureScreen>();
    capture.CaptureScreenShot();
    capture.CaptureScreenShot();
    app.StepFrames();
    // The names come from the virtual date: startDate is 22:13:20 UTC, and the hour is written as
    // 10, on a 12-hour clock. Both captures fall in the same second, so the second one gets the
    // suffix -2 and leaves the first file intact.
    EXPECT_EQ(app.memory->contents, (std::map<std::string, std::string>{{"Capture20231114101320.png", "1"},
                                                                        {"Capture20231114101320-2.png", "2"}}));
    app.memory->failWrites = true;
    capture.CaptureScreenShot();
    app.StepFrames();
    EXPECT_EQ(app.TakeErrors("not saved"), 1);
}

}  // namespace
