/*
 * Presses, drags and lifts simulated fingers on an aim button and an analog stick, then checks the
 * events they raise and where their parts end up. The fixture builds each control with its ring
 * and knob on an inactive canvas, and Open switches the canvas on once the test has added the
 * rest. At turns canvas units into screen points, for the fingers as well as for the expected
 * positions.
 */
#include "combat/aiming/UniversalButton.h"
#include "engine/gui/GuiBuilder.h"
#include "support/TestApp.h"
#include "support/Touches.h"

using engine::Object;
using engine::RectLayout;
using engine::Vec2;

namespace {

// Lengths in these tests are canvas units.
class TouchControls : public testing::Test {
protected:
    // Kept inactive so that no control starts running before its ring, knob and listeners are in
    // place.
    TouchControls() { root.SetActive(false); }

    engine::RectTransform& AddSquare(const char* name, Vec2 center, float size) {
        const RectLayout layout = RectLayout::CenteredAt(engine::anchor::bottomLeft, center, Vec2{size});
        return engine::RectOf(engine::AddElement(root, name, layout));
    }
    template <class Control>
    Control& AddControl(Vec2 center, float size) {
        auto& control = AddSquare("Control", center, size).object.Add<Control>();
        control.debugLog = false;
        control.isAimable = true;
        control.aimer = AddSquare("Ring", center, 200);
        control.pointer = AddSquare("Knob", center, 80);
        return control;
    }
    void Open() {
        root.SetActive(true);
        app.StepFrames();
    }
    Vec2 At(float x, float y) const { return Vec2{x, y} * canvas.ScaleFactor(); }
    // Measures on the screen, so the point has to come from At, and the limit of 1 in the tests is
    // a screen unit, not a canvas unit.
    static float Gap(const engine::RectTransform& part, Vec2 point) {
        return glm::distance(Vec2{part.transform.Position()}, point);
    }

    // Declared first because the canvas objects below are created as members and need a running
    // app.
    TestApp app;
    Object& root = engine::CreateObject("Canvas");
    engine::Canvas& canvas = engine::MakeCanvas(root);
};

TEST_F(TouchControls, AButtonFollowsOneFingerAndForgivesASlip) {
    auto& button = AddControl<UniversalButton>({600, 400}, 200);
    std::string heard;
    button.onDrag.Add(&button, [&] { heard += "drag "; });
    button.onActivateSkill.Add(&button, [&] { heard += "activate "; });
    button.onCancelSkill.Add(&button, [&] { heard += "cancel "; });
    Open();

    FingerDown(app, At(600, 400));
    // A move of 6 units is too small to count as a drag. The second finger travels far and lifts,
    // yet it is ignored because the first still holds the button.
    FingerMove(app, At(606, 400));
    FingerDown(app, At(620, 420), 1);
    FingerMove(app, At(900, 420), 1);
    FingerUp(app, At(900, 420), 1);
    EXPECT_EQ(heard, "");

    FingerMove(app, At(600, 460));
    EXPECT_TRUE(button.isPointerUpOutOfBound);
    // The ring is 200 wide, so 60 units up is 60 / 100 = 0.6 of its radius.
    EXPECT_NEAR(button.direction.y, 0.6f, 0.01f);
    // At 60 units the finger counts as out of bounds, at 40 it does not. Sliding back before
    // lifting therefore activates the skill and does not cancel it.
    FingerMove(app, At(600, 440));
    FingerUp(app, At(600, 440));
    EXPECT_FALSE(button.isPointerUpOutOfBound);
    EXPECT_EQ(std::exchange(heard, ""), "drag drag activate ");

    FingerDown(app, At(600, 400));
    // Hiding the canvas under a held finger must cancel the aim and leave the button ready for the
    // next press.
    root.SetActive(false);
    EXPECT_EQ(heard, "cancel ");
    EXPECT_EQ(button.state, UniversalButton::ButtonState::Active);
}

TEST_F(TouchControls, TheSticksRingComesToTheFingerAndItsKnobGoesBackToRest) {
    auto& stick = AddControl<AnalogStick>({400, 400}, 800);
    stick.dpadInner = AddSquare("Rest", {300, 130}, 200);
    stick.directionalPointer = AddSquare("Arrow", {}, 40);
    stick.dpadCosmetic = AddSquare("Picture", {300, 130}, 200);
    Open();

    FingerDown(app, At(700, 130));
    // The ring's centre ends 100 units left of the finger, which is its radius. The finger is then
    // on the right rim, where the arrow sits and points along x.
    EXPECT_LT(Gap(*stick.aimer, At(600, 130)), 1);
    EXPECT_LT(Gap(*stick.directionalPointer, At(700, 130)), 1);
    EXPECT_NEAR(stick.directionalPointer->transform.Up().x, 1, 0.01f);
    EXPECT_FALSE(stick.dpadCosmetic->object.IsActive());
    FingerUp(app, At(700, 130));
    // The knob returns to the Rest square at 300, 130, not to the place where the knob was built.
    EXPECT_LT(Gap(*stick.pointer, At(300, 130)), 1);
    EXPECT_TRUE(stick.dpadCosmetic->object.IsActive());

    FingerDown(app, At(310, 60));
    // Centred on the finger, a ring of radius 100 would reach 40 units below the screen. It is
    // raised to a height of 100 but still follows the finger sideways.
    EXPECT_LT(Gap(*stick.aimer, At(310, 100)), 1) << "the ring stays on the screen";
}

}  // namespace
