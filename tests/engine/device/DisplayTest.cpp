/*
 * Draws real frames into an offscreen window and checks the pixels read back. The fixture ties
 * together a window, an app, a display and a camera on a blue background. Picture requests a
 * frame, steps the app so that it is drawn, and reads it. The tests compare such frames with a
 * separate snapshot, with expected colours at chosen pixels, and with a PNG capture decoded again
 * by SDL_image.
 */
#include "engine/device/Display.h"

#include <SDL_image.h>

#include "engine/device/Window.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/graphics/Snapshot.h"
#include "engine/graphics/StaticScenery.h"
#include "engine/gui/GuiBuilder.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

constexpr glm::ivec2 size{320, 180};
constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

// A blue window, with a camera 10 units before the origin.
class DisplayTest : public testing::Test {
protected:
    DisplayTest() {
        app.screen.size = size;
        camera.transform.SetPosition({0, 0, -10});
        camera.background = blue;
    }

    Texture Picture() {
        // The frame has to be requested before the step that draws it; the pixels are read after
        // both.
        display.DrawNextFrame();
        app.StepFrames();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return display.ReadPixels();
    }

    // Alpha is ignored. The limit of 0.05 is about 13 of 255 steps if a single channel is off.
    static bool Shows(const Texture& picture, int x, int y, Color color) {
        return glm::distance(Vec3(Unpack(picture.At(x, y))), Rgb(color)) < 0.05f;
    }

    // Members are built in this order and destroyed in reverse, so the window outlives the display
    // that draws into it.
    Window window{{.size = size, .offscreen = true}};
    TestApp app;
    Display display{app};
    Camera& camera = CreateObject("Camera").Add<Camera>();
};

TEST_F(DisplayTest, TheWindowAndASnapshotShowTheSamePictureAtEveryQuality) {
    Object& map = CreateObject("Map");
    map.Add<StaticScenery>();
    map.Add<MeshRenderer>(MeshSource{"Ground",
                                     [](MeshBuilder& mesh) {
                                         mesh.Paint(Color::Hex(0xE8C98A)).Grid({20, 20}, {4, 4});
                                     }},
                          Material{.grain = 1});
    Object& statue = map.AddChild("Statue", {-1, 2, 0});
    // A negative scale on one axis mirrors the statue and turns its triangles round, which both
    // ways of drawing must allow for.
    statue.transform.SetLocalScale({-1, 1, 1});
    statue.Add<Outline>();
    statue.Add<MeshRenderer>(
        MeshSource{"Statue", [](MeshBuilder& mesh) { mesh.Paint(Color::Hex(0xC8643C)).Gloss(1).Sphere(2, {}, 24); }},
        Material{.rim = 1});
    camera.transform.SetPosition({0, 8, -8});
    camera.transform.LookAt({});
    // Eye, target, lens and background repeat the camera's settings above. A change to one side
    // only would make the pictures differ everywhere.
    const Texture expected = Snapshot(map, {size.x, size.y, {0, 8, -8}, {}, camera.lens, Light(), blue});

    for (const int quality : {0, 1, 2}) {
        app.screen.qualityLevel = quality;
        const Texture picture = Picture();
        std::size_t differing = 0;
        for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
            differing += glm::distance(Unpack(picture.Pixels()[i]), Unpack(expected.Pixels()[i])) > 0.02f;
        }
        // At 320 by 180 there are 57600 pixels, of which fewer than 1728 may differ.
        EXPECT_LT(differing, picture.Pixels().size() * 3 / 100) << "only edges may differ, at quality " << quality;
    }
}

TEST_F(DisplayTest, AFadedFigureShowsOnlyItsNearestSurface) {
    // The green ball belongs to joint 0 at the origin and the red one to joint 1, which is placed
    // 3 units nearer to the camera.
    const MeshSource twoBalls{"Balls", [](MeshBuilder& mesh) {
                                  mesh.Paint(Color{0, 1, 0}).Glow(1).Sphere(1);
                                  mesh.Joint(1).Paint(red).Glow(1).Sphere(1);
                              }};
    Object& object = CreateObject("Figure");
    MeshRenderer& figure = object.Add<MeshRenderer>(twoBalls, Material{Shader::Transparent, {1, 1, 1, 0.5f}});
    figure.joints = {object.transform, object.AddChild("Front", {0, 0, -3}).transform};
    // Half red over blue gives 0.5, 0, 0.5. If the green ball were blended in behind the red one,
    // green would be about 0.25.
    EXPECT_TRUE(Shows(Picture(), 160, 90, {0.5f, 0, 0.5f}));
}

TEST_F(DisplayTest, TheGuiStaysSharpOverACoarseViewAndOverlayParticlesLieOverIt) {
    // The 3D view shrinks to a tenth, about 32 by 18, so an edge exactly between columns 159 and
    // 160 shows that the GUI is not drawn at that scale.
    app.screen.viewScale = 0.1f;
    Object& canvas = MakeCanvas(CreateObject("Canvas")).object;
    Image& half = AddImage(canvas, "Half", RectLayout::Between({0, 0}, {0.5f, 1}), {}, red);
    // A single disc of size 120 in the middle of the left half, so it covers pixel 80, 90 but
    // stays clear of column 159.
    ParticleSystem& dot = half.object.AddChild("Dot").Add<ParticleSystem>(
        ParticleStyle{.sprite = ParticleSprite::Disc, .bursts = {{0, 1}}, .size = 120});
    dot.overlay = true;
    dot.Play();

    const Texture picture = Picture();
    EXPECT_TRUE(Shows(picture, 159, 90, red));
    EXPECT_TRUE(Shows(picture, 160, 90, blue));
    EXPECT_TRUE(Shows(picture, 80, 90, Color{}));
}

TEST_F(DisplayTest, ACaptureStartsAtTheBottomLeftAndIsBlackBeyondTheWindow) {
    const std::string png = CaptureScreenPng(400, 200).value();
    // The 1 lets the loader close its stream, and the deleter frees the surface. The stream only
    // reads the bytes of the string, which must still be alive then.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), SDL_FreeSurface);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->format->format, SDL_PIXELFORMAT_RGB24);
    ASSERT_EQ(glm::ivec2(image->w, image->h), glm::ivec2(400, 200));
    // A row takes pitch bytes, which may be more than three for each pixel. Blue is the third byte
    // in RGB24.
    const auto blueAt = [&](int x, int y) { return static_cast<Uint8*>(image->pixels)[y * image->pitch + 3 * x + 2]; };
    // Image rows run from the top: the 180 window rows fill the lower part of the 200, rows 20 to
    // 199, and the 320 columns end at 319.
    EXPECT_EQ(blueAt(0, 199), 255);
    EXPECT_EQ(blueAt(319, 20), 255);
    EXPECT_EQ(blueAt(320, 20), 0);
    EXPECT_EQ(blueAt(319, 19), 0);
}

}  // namespace
