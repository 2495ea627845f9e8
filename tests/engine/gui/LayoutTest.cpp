/*
 * Checks where gui elements end up in the window and what queries say about them. Tests build
 * elements under the fixture's canvas, then ask for rectangles by name or through RectTransform,
 * without drawing anything. Positions count from the bottom left in pixels, and the fixture's
 * window makes one canvas unit one pixel until a test resizes it. After a resize the tests step a
 * frame before they read transform positions.
 */
#include "engine/graphics/Camera.h"
#include "engine/gui/GuiFixture.h"
#include "engine/gui/GuiQuery.h"
#include "engine/gui/GuiSystem.h"

namespace engine {
namespace {

using GuiLayout = GuiFixture;

// Throws, and so fails the test, if no element of that name is shown.
Rect ShownRect(std::string_view name) { return FindElementByName(name).value().rect; }

TEST_F(GuiLayout, AnchorsFollowTheWindowWithoutAnythingBeingDrawn) {
    Object& panel = AddElement(root, "Panel", RectLayout::Fill({.left = 100, .top = 40}));
    Object& corner = AddElement(panel, "Corner", RectLayout::At(anchor::topRight, {-20, -10}, {200, 100}));
    const struct {
        glm::ivec2 window;
        // The scale is the smaller of width / 1920 and height / 1080: 1024 by 768 gives 0.533
        // rather than 0.711, and 2340 by 1080 stays at 1.
        float scale;
    } cases[] = {{{1280, 720}, 2 / 3.0f}, {{1024, 768}, 1024 / 1920.0f}, {{2340, 1080}, 1}};
    for (const auto& each : cases) {
        app.screen.size = each.window;
        app.StepFrames();
        // From the window's top right corner the pivot is 20 units in, and 50 down: 40 for the
        // panel's top inset and 10 for the corner's own offset.
        const Vec2 pivot = Vec2(each.window) - Vec2(20, 50) * each.scale;
        EXPECT_TRUE(Near(Vec2(corner.transform.Position()), pivot));
        EXPECT_TRUE(Near(ShownRect("Corner").min, pivot - Vec2(200, 100) * each.scale));
    }
}

TEST_F(GuiLayout, AScalerMatchesTheSideItIsTold) {
    app.screen.size = {3840, 1080};
    CanvasScaler& scaler = root.Add<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.0f);
    // Matching the width gives a scale of 3840 / 1920 = 2, so the canvas is 540 units high;
    // matching the height gives 1080 / 1080 = 1.
    EXPECT_TRUE(Near(RectOf(root).Size(), {1920, 540}));
    scaler.SetMatchWidthOrHeight(1.0f);
    EXPECT_TRUE(Near(RectOf(root).Size(), {3840, 1080}));
}

TEST_F(GuiLayout, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& rect = RectOf(AddElement(root, "Knob", RectLayout::CenteredAt(anchor::bottomRight, {}, {50, 50})));
    rect.transform.SetPosition({1820, 30, 0});
    // The anchor is at x = 1920, so 1820 is stored as -100. That offset is what lasts: in the
    // wider window the knob moves to 2340 - 100 = 2240.
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {-100, 30}));

    app.screen.size.x = 2340;
    app.StepFrames();
    EXPECT_TRUE(Near(Vec2(rect.transform.Position()), {2240, 30}));
}

TEST_F(GuiLayout, ACanvasBuiltApartFillsTheCanvasItJoins) {
    // The holder has no layout of its own, so the panel must look past it to the canvas above for
    // its size.
    Object& holder = root.AddChild("Plain holder");
    Object& panel = BuildInactive([](Object& made) { MakeCanvas(made); }, "Panel", &holder);
    panel.SetActive(true);
    EXPECT_TRUE(Near(ShownRect("Panel").Size(), {1920, 1080}));
}

TEST_F(GuiLayout, AGroupLinesUpActiveChildrenAndFitsThem) {
    LayoutGroup& row = AddLayoutGroup(root, "Row", Box(100, 100, 0, 80), Axis::Horizontal, 10);
    row.padding = {.left = 5, .right = 15};
    row.fitWidth = true;
    AddElement(row.object, "A", Box(0, 0, 50, 40));
    AddElement(row.object, "Hidden", Box(0, 0, 500, 40)).SetActive(false);
    AddElement(row.object, "B", RectLayout::At(anchor::topRight, {7, 7}, {70, 60}));

    // A starts after the left padding, at 100 + 5, and B after A and the spacing, at 105 + 50 +
    // 10. Across the row they are centred: (80 - 40) / 2 = 20 and (80 - 60) / 2 = 10. The hidden
    // child takes neither room nor spacing, and B's own anchor and offset are overruled.
    EXPECT_TRUE(Near(ShownRect("A").min, {105, 120}));
    EXPECT_TRUE(Near(ShownRect("B").min, {165, 110}));
    // 5 + 50 + 10 + 70 + 15 = 150 replaces the width of 0 it was made with.
    EXPECT_TRUE(Near(ShownRect("Row").Size(), {150, 80}));
}

TEST_F(GuiLayout, AGridStartsNewLinesDownward) {
    LayoutGroup& grid = AddLayoutGroup(root, "Grid", Box(0, 0, 400, 400), Axis::Horizontal, 10);
    grid.alignment = anchor::topLeft;
    grid.childrenPerLine = 2;
    grid.lineSpacing = 20;
    for (const char* name : {"A", "B", "C"}) AddElement(grid.object, name, Box(0, 0, 100, 100));

    // The first line hangs from the top, at 400 - 100 = 300; the second is a line spacing and a
    // cell lower, at 300 - 20 - 100 = 180.
    EXPECT_TRUE(Near(ShownRect("B").min, {110, 300}));
    EXPECT_TRUE(Near(ShownRect("C").min, {0, 180}));
}

TEST_F(GuiLayout, AWorldCanvasStaysOnItsPointAndVanishesBehindTheCamera) {
    CreateObject("Camera").Add<Camera>();
    Object& bar = CreateObject("Bar");
    MakeWorldCanvas(bar, {200, 30});
    bar.transform.SetPosition({1, 2, 10});

    EXPECT_TRUE(Near(ShownRect("Bar").Center(), Vec2(Camera::Main()->WorldToScreen({1, 2, 10})), 1));
    // The size is in pixels, whatever the distance from the camera.
    EXPECT_TRUE(Near(ShownRect("Bar").Size(), {200, 30}));
    bar.transform.SetPosition({0, 0, -10});
    EXPECT_FALSE(FindElementByName("Bar"));
}

TEST_F(GuiLayout, QueriesReportWhatThePlayerSees) {
    Button& play = AddButton(AddElement(root, "Menu"), "Play", Box(100, 100, 300, 80));
    AddText(play.object, "Label", RectLayout::Fill(), "play", {.upperCase = true});
    AddText(root, "Long", Box(0, 980, 60, 100), "PLAY it again, please");
    AddText(AddElement(root, "Faded"), "Gone", RectLayout::Fill(), "gone").object.Parent()->Add<CanvasGroup>().alpha =
        0;

    std::string listed;
    for (const ShownElement& element : ListLabelsAndButtons()) listed += Describe(element) + "\n";
    // Descriptions measure y from the top of the window to the top of the element: 1080 - 100 - 80
    // = 900. A button reports its label's text as shown, in upper case, and the text in the group
    // with alpha 0 is left out.
    EXPECT_EQ(listed,
              "button Canvas/Menu/Play \"PLAY\" 100 900 300 80\n"
              "label Canvas/Menu/Play/Label \"PLAY\" 100 900 300 80\n"
              "label Canvas/Long \"PLAY it again, please\" 0 0 60 100 OVERFLOWS\n");
    EXPECT_EQ(FindElementByText("PLAY").value().path, "Canvas/Menu/Play/Label");
    // A path may skip levels: the label's direct parent is Play, not Menu.
    EXPECT_TRUE(FindElementByName("Menu/Label"));
    EXPECT_FALSE(FindElementByName("Faded/Label"));

    Image& overlay = AddImage(root, "Overlay", RectLayout::Fill(), {}, Color::Hex(0, 0.5f));
    // A half transparent overlay covers the button but leaves it visible; once opaque, it hides
    // what is below and fills the window.
    EXPECT_TRUE(FindElementByName("Play").value().covered);
    EXPECT_FALSE(GetGui().View().CoversWindow());
    overlay.color.a = 1;
    EXPECT_FALSE(FindElementByText("PLAY"));
    EXPECT_TRUE(GetGui().View().CoversWindow());
}

TEST_F(GuiLayout, SpritesAreFoundByPathAndKnowTheirSize) {
    int paintings = 0;
    const auto paint = [&] {
        ++paintings;
        return Texture(30, 20);
    };
    AddSprite(app.resources, "Icons/made", TextureSource{"made", paint});
    EXPECT_TRUE(Sprite("Icons/made").Exists());
    EXPECT_FALSE(Sprite("Icons/nothing").Exists());
    // Asking whether a sprite exists must not paint it; asking for its size does, once.
    EXPECT_EQ(paintings, 0);

    EXPECT_EQ(Sprite("Icons/made").NativeSize(), Vec2(30, 20));
    EXPECT_EQ(paintings, 1);
    // One that declares its size is not painted to be measured.
    AddSprite(app.resources, "Icons/sized", TextureSource{"sized", paint, {30, 20}});
    EXPECT_EQ(Sprite("Icons/sized").NativeSize(), Vec2(30, 20));
    EXPECT_EQ(paintings, 1);
    Image& icon = AddImage(root, "Icon", RectLayout::Fill(), "Icons/cup");
    icon.SetNativeSize();
    EXPECT_TRUE(Near(icon.GetRect().Size(), {128, 128}));
}

}  // namespace
}  // namespace engine
