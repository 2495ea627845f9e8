/*
 * Drives lists and scroll views with simulated fingers and a wheel, then checks scroll positions,
 * clicks and where rows land on screen. The fixture's list is 400 wide and 500 high from the
 * corner (100, 100), so five rows fill it, with the first at the top around y 550. Rows supplies
 * the count, sizes and texts once a test passes it to SetDelegate.
 */
#include "engine/gui/GuiFixture.h"
#include "engine/gui/GuiQuery.h"

namespace engine {
namespace {

// Rows 100 units long, each a button that shows its number.
class Rows final : public Component, public ListViewDelegate {
public:
    int count = 1000;

    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return 100; }
    ListCell& GetCellView(ListView& scroller, int dataIndex, int) override {
        ListCell& cell = scroller.GetCellView("Row");
        // The cell may have shown another row before, so its text is written each time. The dot
        // ends the number, so that "row 2." is not part of "row 20.".
        cell.object.GetInChildren<Text>()->text = "row " + std::to_string(dataIndex) + ".";
        return cell;
    }
};

class GuiScroll : public GuiFixture {
protected:
    GuiScroll() {
        app.resources.AddTemplate("Row", [this](Object& cell) {
            cell.Add<ListCell>();
            AddText(AddLoggingButton(cell, "Pick", RectLayout::Fill()).object, "Label", RectLayout::Fill(), "");
        });
    }

    // The finger rests before it lifts, so there is no fling.
    void DragAndHold(Vec2 from, Vec2 to) {
        FingerDown(app, from);
        FingerMove(app, to);
        app.Wait(0.5f);
        FingerUp(app, to);
    }

    ListView& list = AddListView(root, "List", Box(100, 100, 400, 500), Axis::Vertical);
    Rows& rows = root.Add<Rows>();
};

TEST_F(GuiScroll, ADragThatStartsOnAButtonScrollsAndAShakyTapClicks) {
    list.SetDelegate(&rows);
    // The content follows the finger one to one, 400 - 150 = 250, and so long a move keeps the
    // button from clicking.
    DragAndHold({300, 150}, {300, 400});
    EXPECT_NEAR(list.ScrollPosition(), 250, 0.1f);
    EXPECT_EQ(clicks, "");

    Drag(app, {300, 300}, {304, 305});
    EXPECT_EQ(clicks, "Pick");
    EXPECT_NEAR(list.ScrollPosition(), 250, 0.1f);
}

TEST_F(GuiScroll, AFlingCoastsEvenWhilePausedAndATouchStopsIt) {
    list.SetDelegate(&rows);
    app.clock.timeScale = 0;
    Drag(app, {300, 150}, {300, 450});
    app.StepFrames(10);
    // The drag alone accounts for 300; what goes beyond it is coasting, which runs on although the
    // time scale is 0.
    EXPECT_GT(list.ScrollPosition(), 450);

    FingerDown(app, {300, 300});
    const float stoppedAt = list.ScrollPosition();
    app.StepFrames(10);
    EXPECT_EQ(list.ScrollPosition(), stoppedAt);
}

TEST_F(GuiScroll, APullPastTheEndResistsAndSpringsBack) {
    list.SetDelegate(&rows);
    FingerDown(app, {300, 550});
    FingerMove(app, {300, 250});
    // The finger pulls down by 300 while the list is already at its start, and the content yields
    // less than half of that.
    EXPECT_LT(list.ScrollPosition(), -50);
    EXPECT_GT(list.ScrollPosition(), -150);
    FingerUp(app, {300, 250});
    app.Wait(1.5f);
    EXPECT_NEAR(list.ScrollPosition(), 0, 0.01f);
}

TEST_F(GuiScroll, TheWheelScrollsWhatIsUnderThePointerAsFarAsItsEnd) {
    rows.count = 7;
    list.SetDelegate(&rows);
    const auto turn = [&](Vec2 pointer, float notches) {
        app.input.MoveFinger(Input::mouseFinger, pointer);
        app.input.TurnWheel({0, notches});
        app.Wait(1);
        return list.ScrollPosition();
    };
    EXPECT_NEAR(turn({900, 300}, -1), 0, 0.1f);
    EXPECT_NEAR(turn({300, 300}, -1), list.GetScrollView().wheelStep, 0.1f);
    // Seven rows make 700 and the view shows 500, so the list ends at 200 however far the wheel
    // turns.
    EXPECT_NEAR(turn({300, 300}, -5), 200, 0.1f);
}

TEST_F(GuiScroll, ALongListReusesAFewCells) {
    list.SetDelegate(&rows);
    for (const int row : {400, 3, 999}) {
        list.JumpToDataIndex(row);
        EXPECT_TRUE(FindElementByText("row " + std::to_string(row) + "."));
    }
    EXPECT_TRUE(Near(CenterOf(app, "row 999."), {300, 150}));
    // Five whole rows fill the view, and a sixth is needed when the edges cut through two.
    EXPECT_LE(list.GetScrollView().content->object.Children().size(), 6u);

    rows.count = 2;
    list.ReloadData();
    EXPECT_TRUE(Near(CenterOf(app, "row 0."), {300, 550}));
    EXPECT_FALSE(FindElementByText("row 2."));

    list.ClearAll();
    app.StepFrames(2);
    EXPECT_TRUE(list.GetScrollView().content->object.Children().empty());
}

TEST_F(GuiScroll, ALoopingListComesRoundAndSnapsToACell) {
    ListView& carousel = AddListView(root, "Carousel", Box(1000, 100, 100, 100), Axis::Horizontal);
    carousel.loop = true;
    carousel.snapSpeed = 300;
    rows.count = 3;
    carousel.SetDelegate(&rows);
    for (const char* next : {"row 1.", "row 2.", "row 0."}) {
        // The view is one cell wide, so each push has to come to rest with just the next cell in
        // the middle, and the third leads from row 2 round to row 0.
        carousel.SetLinearVelocity(500);
        app.Wait(2);
        EXPECT_TRUE(Near(CenterOf(app, next), {1050, 150}, 0.5f));
    }
    // Three cells make a round of 300, so -100 is the same place as 200, where row 2 lies.
    carousel.SetScrollPosition(-100);
    EXPECT_TRUE(Near(CenterOf(app, "row 2."), {1050, 150}));
}

TEST_F(GuiScroll, TheNormalizedPositionRunsFromLeftToRight) {
    ScrollView& pages = AddScrollView(root, "Pages", Box(1000, 100, 400, 100), Axis::Horizontal);
    pages.content->SetSizeDelta({1200, 0});
    pages.SetNormalizedPosition(Axis::Horizontal, 0.25f);
    EXPECT_TRUE(Near(pages.content->AnchoredPosition(), {-200, 0}));
    // The content is 1200 wide in a view of 400 and can travel 800. Moving 200 further left gives
    // 400 / 800 = 0.5, and the upward part of the drag is ignored.
    DragAndHold({1300, 150}, {1100, 400});
    EXPECT_NEAR(pages.NormalizedPosition(Axis::Horizontal), 0.5f, 0.001f);
    EXPECT_EQ(pages.content->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace engine
