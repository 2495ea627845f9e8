/*
 * Checks a carousel that snaps to its pages, steps on by itself, wraps at the ends and follows
 * drags, dots and direct jumps. Build makes a canvas with pages and dots and subscribes to the
 * four events of the snap component, which are written as text into one list. Tests then let time
 * pass or send touches, and compare that list and the page that rests in the middle of the screen.
 * The whole set runs with and without a layout group.
 */
#include "ui/widgets/ScrollSnap.h"

#include "engine/gui/GuiBuilder.h"
#include "support/TestApp.h"
#include "support/Touches.h"

namespace {

using engine::RectLayout;
using Events = std::vector<std::string>;

// The parameter says whether a layout group lines up the pages.
class ScrollSnapTest : public testing::TestWithParam<bool> {
protected:
    static constexpr engine::Vec2 pageSize{600, 300};
    static constexpr float gap = 20;

    void Build(int pages, int dots) {
        engine::Instantiate([&](engine::Object& root) { BuildCarousel(root, pages, dots); }, "Canvas");
    }
    void BuildCarousel(engine::Object& root, int pages, int dots) {
        engine::MakeCanvas(root);
        const RectLayout centred = RectLayout::At(engine::anchor::center, {}, pageSize);
        engine::ScrollView& scroll = engine::AddScrollView(root, "Carousel", centred, engine::Axis::Horizontal);
        // The group's spacing equals the gap used for the corners below, so both layouts are meant
        // to place the pages alike.
        if (GetParam()) scroll.content->object.Add<engine::LayoutGroup>().spacing = gap;
        for (int i = 0; i < pages; ++i) {
            // A page starts 620 after the one before it, so page 2 has its corner at 1240.
            const engine::Vec2 corner{static_cast<float>(i) * (pageSize.x + gap), 0};
            engine::AddButton(scroll.content->object, "Page" + std::to_string(i),
                              RectLayout::At(engine::anchor::topLeft, corner, pageSize));
        }
        snap = scroll.object.Add<ScrollSnap>();
        snap->useButtonPagination = true;
        snap->pagination_new = engine::AddLayoutGroup(root, "Dots", RectLayout::Along(engine::anchor::bottom, 100),
                                                      engine::Axis::Horizontal, gap)
                                   .object;
        for (int i = 0; i < dots; ++i)
            engine::AddButton(*snap->pagination_new, "Dot" + std::to_string(i), {}, engine::RoundedBox{});

        snap->MovementStarted.Add(this, [this] { events.push_back("started"); });
        snap->ItemFoundToSnap.Add(this, [this](int page) { events.push_back("found " + std::to_string(page)); });
        snap->CurrentItemChanged.Add(this, [this](int page) { events.push_back("current " + std::to_string(page)); });
        snap->ItemSnappedTo.Add(this, [this](int page) { events.push_back("snapped " + std::to_string(page)); });
    }
    void ExpectRestingOn(int page) {
        // The view is centred and as large as a page, so a resting page has its centre at the
        // middle of the screen.
        EXPECT_FALSE(snap->Moving());
        EXPECT_NEAR(CenterOf(app, "Page" + std::to_string(page)).x, app.screen.Size().x / 2, 0.1f);
    }

    // Declared before the app and so destroyed after it: a handler that runs while the app is torn
    // down still finds the list alive.
    Events events;
    TestApp app;
    engine::Ref<ScrollSnap> snap;
};

TEST_P(ScrollSnapTest, MovesOnByItselfAndWrapsAround) {
    Build(3, 3);
    ExpectRestingOn(0);
    app.Wait(5.5f);
    ExpectRestingOn(1);
    EXPECT_EQ(events, (Events{"started", "found 1", "current 1", "snapped 1"}));
    EXPECT_EQ(snap->pagination_new->FindChild("Dot1")->Require<engine::Image>().color.r, 0.5f);
    // Two more steps lead from page 1 to 2 and round to 0. PreviousItem then wraps the other way,
    // from 0 to 2.
    app.Wait(10);
    ExpectRestingOn(0);
    snap->PreviousItem();
    app.Wait(0.5f);
    ExpectRestingOn(2);
}

TEST_P(ScrollSnapTest, ADragSnapsToTheNearestPageAndDotsAndJumpsGoStraightThere) {
    Build(3, 3);
    const engine::Vec2 centre = app.screen.Size() / 2.0f;
    Drag(app, centre + engine::Vec2{150, 0}, centre - engine::Vec2{150, 0}, 1);
    ASSERT_TRUE(app.WaitUntil([&] { return events.back() == "snapped 1"; }, 3));
    ExpectRestingOn(1);

    Tap(app, "Dot0");
    app.Wait(0.5f);
    ExpectRestingOn(0);

    // Drops the entries of the drag and the tap, so that the comparison below sees the jump alone.
    events.clear();
    snap->GoTo({ScrollSnap::IndexType::childIndex, 99, true, 0});
    app.StepFrames();
    ExpectRestingOn(2);
    // The index 99 ends on the last page, 2. Unlike the automatic step, the jump reports neither a
    // found page nor a snap.
    EXPECT_EQ(events, (Events{"started", "current 2"}));
}

TEST_P(ScrollSnapTest, GetsByWithTooFewDotsOrPages) {
    for (const auto& [pages, dots] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{3, 1}}) {
        Build(pages, dots);
        snap->PreviousItem();
        snap->OnEndDrag({});
        // Long enough for automatic steps to fall due, which must not fail without pages or with
        // fewer dots than pages.
        app.Wait(11);
        EXPECT_FALSE(snap->Moving());
        EXPECT_EQ(snap->ClosestItemIndex() >= 0, pages > 0);
        // The next round builds another carousel in the same app, so the old one is switched off
        // first.
        snap->object.Root().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, ScrollSnapTest, testing::Bool());

}  // namespace
