/*
 * Sends touches, drags and keys through the app and checks which element receives them. Stick
 * writes down its events and logging buttons add their names to the fixture's clicks, so the order
 * and the receiver can be read from two strings. Key components act on their element as a finger
 * would, and so obey the same rules about what covers it.
 */
#include "engine/gui/GuiFixture.h"
#include "engine/gui/KeyFingers.h"

namespace engine {
namespace {

class Stick final : public Component, public PressHandler, public DragHandler {
public:
    std::string events;
    Vec2 pull{};

    void OnPointerDown(const PointerEvent&) override { events += "down "; }
    void OnPointerUp(const PointerEvent&) override { events += "up "; }
    void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
    // Measured from where the finger went down, not from the last move.
    void OnDrag(const PointerEvent& event) override { pull = event.position - event.pressPosition; }
    void OnEndDrag(const PointerEvent&) override { events += "end "; }
};

class LeftHalfFilter final : public Component, public RaycastFilter {
    // The window is 1920 wide, so hits count in its left half.
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera*) override { return screenPoint.x < 960; }
};

class GuiPointer : public GuiFixture {
protected:
    Stick& stick = AddElement(root, "Stick", Box(0, 0, 600, 600)).Add<Stick>();
    Button& attack = AddLoggingButton(root, "Attack", Box(1600, 100, 200, 200));
};

TEST_F(GuiPointer, TwoFingersWorkAStickAndAButtonAtOnce) {
    FingerDown(app, {300, 300}, 1);
    FingerMove(app, {350, 300}, 1);
    Tap(app, "Attack");
    // The finger is now over the button, but the stick that took the press keeps it: (1700, 200) -
    // (300, 300) = (1400, -100). Lifting it there doesn't click the button either.
    FingerMove(app, {1700, 200}, 1);
    EXPECT_EQ(stick.events, "down begin ");
    EXPECT_EQ(stick.pull, Vec2(1400, -100));

    FingerUp(app, {1700, 200}, 1);
    EXPECT_EQ(stick.events, "down begin up end ");
    EXPECT_EQ(clicks, "Attack");
}

TEST_F(GuiPointer, AnOverlayKeepsTouchesFromWhatIsUnderIt) {
    // Alpha 0 makes the overlay invisible, yet it still takes touches.
    Image& overlay = AddImage(root, "Overlay", RectLayout::Fill(), {}, Color::Hex(0, 0));
    Tap(app, "Attack");
    EXPECT_EQ(clicks, "");

    CanvasGroup& group = overlay.object.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(app, "Attack");
    EXPECT_EQ(clicks, "Attack");

    group.blocksRaycasts = true;
    // The filter lets touches through on the right, where Attack is, and keeps them from the stick
    // on the left.
    overlay.object.Add<LeftHalfFilter>();
    Tap(app, "Attack");
    Tap(app, "Stick");
    EXPECT_EQ(clicks, "AttackAttack");
    EXPECT_EQ(stick.events, "");
}

TEST_F(GuiPointer, SortingOrderOutranksTheHierarchy) {
    // With orders 2 and 1 the first canvas wins although the second comes later; once the orders
    // are equal, the later one is on top.
    Canvas& first = MakeCanvas(root.AddChild("First"), 2);
    Canvas& second = MakeCanvas(root.AddChild("Second"), 1);
    AddLoggingButton(first.object, "1", RectLayout::Fill());
    AddLoggingButton(second.object, "2", RectLayout::Fill());
    Tap(app, Vec2(900, 900));
    second.sortingOrder = 2;
    Tap(app, Vec2(900, 900));
    EXPECT_EQ(clicks, "12");
}

TEST_F(GuiPointer, OnlyAnInteractableButtonLeftUnderTheFingerClicks) {
    AddImage(attack.object, "Icon", Box(0, 0, 50, 50));
    // Neither leaving the button before the release nor arriving on it from elsewhere is a click.
    Drag(app, CenterOf(app, "Attack"), {1000, 800});
    Drag(app, {1000, 800}, CenterOf(app, "Attack"));
    attack.interactable = false;
    Tap(app, "Attack");
    EXPECT_EQ(clicks, "");

    attack.interactable = true;
    // Pressing on a child and releasing on the button's own area counts as one click, since both
    // belong to the same button.
    Drag(app, CenterOf(app, "Icon"), CenterOf(app, "Attack"));
    EXPECT_EQ(clicks, "Attack");
}

TEST_F(GuiPointer, HitsFollowRotationScaleAndRoundMasks) {
    Button& bar = AddLoggingButton(root, "Bar", RectLayout::At(anchor::center, {}, {200, 20}));
    bar.transform.SetLocalEulerAngles({0, 0, 45});
    bar.transform.SetLocalScale(2);
    Object& disc = AddElement(root, "Disc", Box(1000, 800, 200, 200));
    disc.Add<Mask>().radius = RoundedBox::round;
    AddLoggingButton(disc, "Map", RectLayout::Fill(Insets::All(-100)));

    // The bar is 400 by 40 after scaling and runs up to the right through (960, 540). (1080, 660)
    // is 170 along it, within 200, while (1050, 540) is 64 off its axis, beyond 20. The disc has
    // radius 100 around (1100, 900): (1010, 810) is 127 away, and (1250, 900) is on the map but
    // outside the mask.
    const std::pair<Vec2, std::string> cases[] = {{{1080, 660}, "Bar"}, {{1080, 420}, ""}, {{1050, 540}, ""},
                                                  {{1100, 805}, "Map"}, {{1010, 810}, ""}, {{1250, 900}, ""}};
    for (const auto& [point, expected] : cases) {
        clicks.clear();
        Tap(app, point);
        EXPECT_EQ(clicks, expected) << point.x << ", " << point.y;
    }
}

TEST_F(GuiPointer, AnElementMayVanishUnderTheFingerAndAHandlerMayThrow) {
    FingerDown(app, {300, 300});
    // The finger is still down when its element goes; the move and release that follow must do no
    // harm.
    Destroy(stick.object);
    app.StepFrames();
    FingerMove(app, {400, 300});
    FingerUp(app, {400, 300});

    attack.onClick.Add(&attack, [] { throw std::runtime_error("broken handler"); });
    Tap(app, "Attack");
    Tap(app, "Attack");
    // The button's own handler still ran on both taps, and each exception was logged as an error
    // instead of ending the frame.
    EXPECT_EQ(clicks, "AttackAttack");
    EXPECT_EQ(app.TakeErrors("broken handler"), 2);
}

TEST_F(GuiPointer, KeysDragAndTouchLikeFingers) {
    stick.object.Add<KeyDrag>().reach = 100;
    attack.object.Add<KeyTouch>().key = Key::J;
    app.input.PressKey(Key::D);
    StrikeKey(app, Key::J);
    EXPECT_TRUE(Near(stick.pull, {100, 0}));
    EXPECT_EQ(clicks, "Attack");

    app.input.PressKey(Key::Down);
    app.StepFrames();
    // Two keys pull diagonally with the length kept at the reach of 100, about 71 each way. The
    // change of direction belongs to the same drag, as the single begin in the events shows.
    EXPECT_TRUE(Near(stick.pull, Vec2(100, -100) / std::sqrt(2.0f)));
    app.input.ReleaseKey(Key::D);
    app.input.ReleaseKey(Key::Down);
    app.StepFrames();
    EXPECT_EQ(stick.events, "down begin up end ");
}

TEST_F(GuiPointer, AKeyNeverPressesWhatCoversItsElement) {
    stick.object.Add<KeyDrag>();
    attack.object.Add<KeyTouch>().key = Key::J;
    Button& popup = AddLoggingButton(root, "Popup", RectLayout::Fill());
    app.input.PressKey(Key::W);
    StrikeKey(app, Key::J);
    // The popup logs its clicks too, so the empty string also shows that the keys didn't press it.
    EXPECT_EQ(clicks + stick.events, "");

    popup.object.SetActive(false);
    app.StepFrames();
    // W has been held all along, so the drag starts as soon as the stick is uncovered, without a
    // new key press.
    EXPECT_EQ(stick.events, "down begin ");
}

TEST_F(GuiPointer, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = AddElement(root, "Slider", Box(800, 800, 400, 60)).Add<Slider>();
    slider.fill = AddImage(slider.object, "Fill", RectLayout::Fill());
    slider.handle = RectOf(AddElement(slider.object, "Handle", RectLayout::CenteredAt(anchor::left, {}, {40, 40})));
    std::vector<float> values;
    slider.onValueChanged.Add(&slider, [&](float value) { values.push_back(value); });

    Tap(app, Vec2(900, 830));
    EXPECT_TRUE(Near(CenterOf(app, "Handle"), {900, 830}));
    Drag(app, {900, 830}, {1900, 100}, 0.04f);
    // The track runs from 800 to 1200, so 900 gives 100 / 400 = 0.25. Pressing there again reports
    // nothing, as the value is the same, and 1900 is clamped to 1.
    EXPECT_EQ(values, (std::vector{0.25f, 1.0f}));
    EXPECT_EQ(slider.fill->fillAmount, 1);
}

TEST_F(GuiPointer, AnInputFieldTakesTheKeyboardOnlyWhileFocused) {
    attack.object.Add<KeyTouch>().key = Key::J;
    InputField& field = AddInputField(root, "Name", Box(800, 800, 600, 80), "Your name");
    field.characterLimit = 6;
    // Nothing has the focus yet, so this text goes nowhere.
    TypeText(app, "lost");
    Tap(app, "Your name");
    TypeText(app, "Việ\n");
    // The line break was not entered, so this removes the whole ệ, several bytes long, and leaves
    // "Vi".
    StrikeKey(app, Key::Backspace);
    TypeText(app, "ết Nam");
    StrikeKey(app, Key::J);
    // The limit of 6 counts characters, not bytes, so "am" is dropped. The J struck afterwards
    // belongs to the field and doesn't press Attack.
    EXPECT_EQ(field.text, "Viết N");
    EXPECT_EQ(clicks, "");

    // A tap outside takes the focus away, so the Backspace after it changes nothing.
    Tap(app, Vec2(1900, 1000));
    StrikeKey(app, Key::Backspace);
    EXPECT_EQ(field.text, "Viết N");
}

TEST_F(GuiPointer, TheCaretOfAnEmptyFieldStandsBeforeItsHint) {
    // The field spans 800 to 1400, so the caret must be inside its left edge and left of the hint.
    AddInputField(root, "Name", Box(800, 800, 600, 80), "Your name").Focus();
    app.StepFrames();
    const float x = CenterOf(app, "Caret").x;
    EXPECT_GT(x, 800);
    EXPECT_LT(x, 1100 - 30);  // the hint is centred on 1100, and wider than 60
}

TEST_F(GuiPointer, TheCaretOfALongTextStaysInTheField) {
    AddInputField(root, "Name", Box(800, 800, 200, 80), "").Focus();
    TypeText(app, std::string(40, 'W'));
    // Forty letters are far wider than the field, which ends at x = 1000, so the text has to
    // scroll to keep the caret just inside that edge.
    EXPECT_TRUE(Near(CenterOf(app, "Caret"), {995, 840}, 5));
}

}  // namespace
}  // namespace engine
