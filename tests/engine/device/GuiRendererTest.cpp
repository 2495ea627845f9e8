/*
 * Draws GUI elements for real and checks pixels of the result. The fixture lays a black backdrop
 * under everything, draws a frame on request and keeps the picture for the checks. Positions count
 * upwards from the bottom left, as in the layout, while the rows of the picture run from the top,
 * so both Shows and Inked turn y round. After changing an element or the screen, a test must draw
 * again before it looks.
 */
#include "engine/device/Display.h"
#include "engine/device/Window.h"
#include "engine/gui/GuiFixture.h"

namespace engine {
namespace {

constexpr Color red = Color::Hex(0xFF0000);
constexpr Color green = Color::Hex(0x00FF00);
constexpr Color blue = Color::Hex(0x0000FF);
constexpr Color black = Color::Hex(0);

// Draws for real, off screen, on black.
class GuiDrawing : public GuiFixture {
protected:
    // Added first, so that what the tests add later lies over it.
    GuiDrawing() { AddImage(root, "Backdrop", RectLayout::Fill(), {}, black); }

    void Draw() {
        display.DrawNextFrame();
        app.StepFrames();
        picture = display.ReadPixels();
    }

    testing::AssertionResult Shows(int x, int y, Color expected) const {
        const Vec3 pixel(Unpack(picture.At(x, picture.Height() - 1 - y)));
        if (glm::distance(pixel, Rgb(expected)) < 0.04f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << pixel.r << " " << pixel.g << " " << pixel.b;
    }

    // The rectangle round all that is not black.
    Rect Inked() const {
        // Starts inside out, so the first inked pixel sets both corners. With no ink at all, min
        // stays beyond max.
        Rect inked{app.screen.Size(), {}};
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                // Looks at the red channel alone, so pure green or blue does not count as ink.
                if (picture.At(x, picture.Height() - 1 - y).r < 128) continue;
                // The far corner is one past the pixel: a lone pixel at 5, 7 gives the rectangle
                // from 5, 7 to 6, 8.
                inked = {glm::min(inked.min, Vec2(x, y)), glm::max(inked.max, Vec2(x + 1, y + 1))};
            }
        }
        return inked;
    }

    Window window{{.size = app.screen.size, .offscreen = true}};
    Display display{app};
    Texture picture;
};

TEST_F(GuiDrawing, ABoxHasItsBandsAndAnEvenGradient) {
    AddImage(root, "Box", Box(100, 100, 600, 400),
             RoundedBox{.radius = 40,
                        .fill = red,
                        .fillBottom = black,
                        .border = 6,
                        .borderColor = blue,
                        .lip = 10,
                        .lipColor = green});
    Draw();
    // Inside the box's rectangle but outside its rounding: about 54 from the corner's centre at
    // 140, 140, where the radius is 40.
    EXPECT_TRUE(Shows(102, 102, black));
    EXPECT_TRUE(Shows(99, 300, black));
    EXPECT_TRUE(Shows(100, 300, blue));
    EXPECT_TRUE(Shows(699, 300, blue));
    EXPECT_TRUE(Shows(400, 110, green));
    // Halfway between 100 and 500 the fill is half red, and just as much beside the border as in
    // the middle.
    for (const int x : {110, 400}) EXPECT_TRUE(Shows(x, 300, red.Shaded(0.5f)));
}

TEST_F(GuiDrawing, FillsMasksAndGroupsCutAndTint) {
    Image& clock = AddImage(root, "Clock", Box(0, 0, 200, 200), {}, red);
    clock.fillMethod = FillMethod::Radial;
    clock.fillAmount = 0.7f;
    Image& bar = AddImage(root, "Bar", Box(300, 0, 200, 50), {}, green);
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    bar.fillReversed = true;
    Object& frame = AddElement(root, "Frame", Box(600, 0, 100, 100));
    frame.Add<Mask>();
    frame.Add<CanvasGroup>().alpha = 0.5f;
    // Reaches 50 beyond the frame on each side, so that the mask has something to cut.
    AddImage(frame, "Inside", RectLayout::Fill(Insets::All(-50)), {}, blue);
    AddImage(root, "Grey", Box(800, 0, 100, 100), RoundedBox{.radius = 50, .fill = green}).material =
        ImageMaterial::Grey;
    Draw();

    // 0.7 of a turn is 252 degrees, clockwise from the top. The points lie at 45, 225, about 267
    // and 315 degrees, so the first two are filled and the others are not.
    EXPECT_TRUE(Shows(150, 150, red));
    EXPECT_TRUE(Shows(50, 50, red));
    EXPECT_TRUE(Shows(10, 95, black));
    EXPECT_TRUE(Shows(50, 150, black));
    // A quarter of 200 is 50, and reversed it fills from the right, so the green begins at 450.
    EXPECT_TRUE(Shows(448, 25, black));
    EXPECT_TRUE(Shows(452, 25, green));
    EXPECT_TRUE(Shows(699, 50, blue.Shaded(0.5f)));
    EXPECT_TRUE(Shows(700, 50, black));
    // Grey keeps the brightness of the green, whose usual weight is about 0.59.
    EXPECT_TRUE(Shows(850, 50, Color().Shaded(0.59f)));
}

TEST_F(GuiDrawing, ATextureStandsUprightAndKeepsItsProportionsOrItsEdges) {
    // The top quarter is red, 10 of the 40 rows.
    const auto paint = [] { return Texture::Painted(40, 40, [](Vec2 uv) { return uv.y < 0.25f ? red : green; }); };
    AddImage(root, "Contained", Box(0, 0, 300, 100), TextureSource{"flag", paint});
    AddImage(root, "Sliced", Box(400, 0, 300, 300), TextureSource{"flag", paint}).slices = Insets::All(15);
    Draw();
    // The square picture keeps its shape and fills 100 to 200 across. Its red quarter lies above y
    // 75.
    EXPECT_TRUE(Shows(50, 50, black));
    EXPECT_TRUE(Shows(150, 80, red));
    EXPECT_TRUE(Shows(150, 70, green));
    // The 15 pixels at each edge keep their size, so red takes just the top 10, above 290.
    // Stretched, it would reach down to 225.
    EXPECT_TRUE(Shows(550, 295, red));
    EXPECT_TRUE(Shows(550, 285, green));
}

TEST_F(GuiDrawing, CapitalsAreCentredAndStackedAccentsKeepTheBaseline) {
    Text& label = AddText(root, "Label", Box(100, 100, 400, 200), "HE", {.size = 100});
    // Without an outline the ink is that of the letters alone, which the baseline check relies on.
    label.outline = {0, 0};
    Draw();
    const Rect plain = Inked();
    EXPECT_TRUE(Near(plain.Center(), {300, 200}, 2.5f));

    label.text = "Ễ";
    Draw();
    // Same lower edge, so the same baseline: the accents may only add height at the top.
    EXPECT_EQ(Inked().min.y, plain.min.y);
    EXPECT_GT(Inked().max.y, plain.max.y + 20);
}

TEST_F(GuiDrawing, AfterAResizeEverythingIsPaintedAfreshAtItsNewSize) {
    AddImage(root, "Box", Box(100, 100, 300, 200), RoundedBox{.radius = 20, .fill = red});
    AddText(root, "Label", Box(500, 100, 400, 200), "HARENA");
    Draw();
    const Rect before = Inked();
    app.screen.size /= 2;
    Draw();
    const Rect after = Inked();
    EXPECT_LT(glm::distance(after.min, before.min / 2.0f), 1.5f);
    EXPECT_LT(glm::distance(after.max, before.max / 2.0f), 1.5f);
    app.screen.size *= 2;
    Draw();
    // Back at the old size the match must be exact, while the halved picture is allowed some
    // rounding.
    EXPECT_EQ(Inked().min, before.min);
    EXPECT_EQ(Inked().max, before.max);
}

TEST_F(GuiDrawing, AScreenOfWidgetsTakesOneCallAndAMissingSpriteIsReportedOnce) {
    Draw();
    // The cost of the backdrop alone, to be compared with the full screen below.
    const int callsBefore = display.LastStats().drawCalls;
    for (int i = 0; i < 30; ++i) {
        Object& cell = AddImage(root, "Cell", Box(60.0f * i, 0, 56, 56), RoundedBox{.radius = 8}).object;
        cell.Add<Mask>();
        AddImage(cell, "Icon", RectLayout::Fill(), i % 2 ? "Icons/cup" : "Icons/nothing");
        AddText(cell, "Count", RectLayout::Fill(), std::to_string(i));
    }
    Draw();
    // In each frame 15 icons ask for the missing sprite, so a second frame shows that the report
    // is not repeated.
    Draw();
    EXPECT_EQ(display.LastStats().drawCalls, callsBefore + 1);
    EXPECT_EQ(app.TakeErrors("Icons/nothing"), 1);
}

}  // namespace
}  // namespace engine
