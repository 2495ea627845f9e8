/*
 * Checks the way from scene objects to what is drawn: culling, sorting, merging of static scenery,
 * baked shadows, ground indicators and snapshots. GatherScene() stands in for drawing, and the
 * tests read the meshes, decals and shadows of the list it returns. Meshes are built and scenery
 * is baked on that demand, so a test that steps frames without gathering sees neither happen.
 * Snapshots take a path of their own and are judged by their pixels.
 */
#include "engine/graphics/GroundIndicator.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/graphics/Snapshot.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/StaticScenery.h"

using namespace engine;

namespace {

TEST_F(Stage, AnAppThatNeverDrawsBuildsNoMeshAndRunsNoHook) {
    for (int i = 0; i < 3; ++i) AddCube({i, 0, 0}).Flash();
    app.StepFrames(2);
    EXPECT_EQ(cubesBuilt, 0);
    EXPECT_EQ(app.scene.FrameHookCount(), 0u);
    EXPECT_EQ(CaptureScreenPng(16, 9), std::nullopt);

    // Three renderers share one mesh source, so the first gathering builds its mesh once.
    EXPECT_EQ(GatherScene().meshes.size(), 3u);
    EXPECT_EQ(cubesBuilt, 1);
}

TEST_F(Stage, TheCameraProjectsToWindowPixels) {
    camera.lens.fieldOfView = 90;
    // With a field of view of 90 degrees, 20 units ahead, half the window's height (360 pixels)
    // spans 20 units, which is 18 pixels a unit: (10, 5) lands 180 right of and 90 above the
    // centre. The z is the depth, negative for a point behind the camera.
    EXPECT_LT(glm::distance(camera.WorldToScreen({10, 5, 0}), Vec3(640 + 180, 360 + 90, 20)), 0.01f);
    EXPECT_NEAR(camera.PixelsPerUnit({10, 5, 0}), 18, 0.01f);
    EXPECT_LT(camera.WorldToScreen({0, 0, -30}).z, 0);

    Camera& second = CreateObject("Second").Add<Camera>();
    // The newer camera is the main one; after it is destroyed and a frame has passed, the older
    // one is main again.
    EXPECT_EQ(Camera::Main(), &second);
    Destroy(second.object);
    app.StepFrames();
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(Stage, WhatIsHiddenOrOutOfSightIsLeftOutAndTheRestIsSorted) {
    // The first five cubes must not be drawn: one behind the camera, one far to the side, one
    // disabled, one inactive and one wholly transparent.
    AddCube({0, 0, -30});
    AddCube({40, 0, 0});
    AddCube({}).SetEnabled(false);
    AddCube({}).object.SetActive(false);
    AddCube({}).material = {FindShader("Transparent/Diffuse"), {1, 1, 1, 0}};
    for (const float z : {1.0f, 3.0f}) AddCube({0, 0, z}).material.shader = FindShader("Unlit");
    AddCube({0, 0, 9}).material = {.shader = Shader::Unlit, .renderQueue = 1};
    AddCube({0, 0, 4}).material.color.a = 0;  // an opaque shader pays no heed to it
    AddCube({0, 0, 2});

    std::vector<float> order;
    for (const MeshDraw& draw : GatherScene().meshes) order.push_back(draw.joints.front()[3].z);
    // Opaque cubes come first, nearest first (2, 4), then the unlit ones, farthest first (3, 1).
    // The cube at 9 comes last because a higher render queue outranks distance.
    EXPECT_EQ(order, (std::vector<float>{2, 4, 3, 1, 9}));
    EXPECT_THROW(FindShader("Velvet"), std::invalid_argument);
}

TEST_F(Stage, AFigureIsOneDrawThatFollowsItsJointsAndFadesWithItsOutline) {
    Object& unit = CreateObject("Unit");
    // The outline sits on the parent, yet it must reach the figure's draw and take on the figure's
    // alpha.
    Outline& outline = unit.Add<Outline>();
    MeshRenderer& figure = AddCube({}, &unit);
    Object& hand = figure.object.AddChild("Hand", {2, 0, 0});
    figure.joints = {figure.transform, hand.AddChild("Axe", {0, 1, 0}).transform};
    figure.material.shader = Shader::Transparent;
    figure.TweenAlpha(0.5f, 0.1f);
    figure.Flash({}, 1);
    app.Wait(0.5f);

    ASSERT_EQ(GatherScene().meshes.size(), 1u);
    MeshDraw draw = GatherScene().meshes.front();
    // The axe hangs from the hand, so its joint is at (2, 0, 0) + (0, 1, 0). Column 3 of a joint
    // matrix holds the position.
    EXPECT_EQ(Vec3(draw.joints[1][3]), Vec3(2, 1, 0));
    EXPECT_EQ(draw.GetPass(), Pass::FadedFigures);
    EXPECT_EQ(draw.outlineColor.a, 0.5f);
    // Half of the one-second flash has passed.
    EXPECT_NEAR(draw.flash.a, 0.5f, 0.03f);

    hand.SetActive(false);
    outline.SetEnabled(false);
    app.Wait(0.6f);
    draw = GatherScene().meshes.front();
    // The joint of an inactive object has a zeroed axis, which flattens the vertices bound to it
    // so that they don't show, while the figure remains a single draw.
    EXPECT_EQ(Vec3(draw.joints[1][0]), Vec3(0));
    EXPECT_EQ(draw.outlineWidth, 0);
    EXPECT_EQ(draw.flash.a, 0);
}

TEST_F(Stage, StaticSceneryIsMergedWithoutLosingATriangle) {
    Object& map = CreateObject("Map");
    StaticScenery& scenery = map.Add<StaticScenery>();
    for (int i = 0; i < 50; ++i) {
        AddCube({1 + i % 7, 0, 1 + i / 7}, &map).isStatic = true;
        scenery.Place(cube, {1 + i % 7, 2, 1 + i / 7});
    }
    // Behind the camera, so it must not turn up in the merged mesh in view.
    scenery.Place(cube, {0, 0, -60});
    AddCube({}, &map);

    std::multiset<std::size_t> triangles;
    for (const MeshDraw& draw : GatherScene().meshes) triangles.insert(draw.mesh->TriangleCount());
    // 50 static children and 50 placed cubes of 12 triangles make 1200; the cube that is not
    // static keeps a draw of its own with 12.
    EXPECT_EQ(triangles, (std::multiset<std::size_t>{12, 1200}));
}

TEST_F(Stage, AKeptSceneryIsMergedAndBakedOnceForEachLoadOfItsName) {
    int furnished = 0;
    // Loads a map under the given name, checks its draws, destroys it and returns the baked
    // shadows. The map has to be gone before the next load, or its meshes would be counted there
    // too.
    const auto load = [&](std::string name) {
        Object& map = CreateObject("Map");
        StaticScenery& scenery = map.Add<StaticScenery>();
        scenery.keptAs = std::move(name);
        scenery.furnish = [&](StaticScenery& self) {
            ++furnished;
            self.Place(cube, {0, 2, 0});
        };
        AddCube({3, 0, 0}, &map).isStatic = true;
        AddCube({-3, 0, 0}, &map);  // moves, so is drawn on its own
        std::multiset<std::size_t> triangles;
        const DrawList list = GatherScene();
        for (const MeshDraw& draw : list.meshes) triangles.insert(draw.mesh->TriangleCount());
        // 24 is the static cube merged with the one that furnish placed.
        EXPECT_EQ(triangles, (std::multiset<std::size_t>{12, 24}));
        Destroy(map);
        app.StepFrames(1);
        return list.shadows;
    };
    const auto first = load("Arena");
    EXPECT_EQ(furnished, 1);
    EXPECT_EQ(load("Arena"), first);  // the same bake, shared
    EXPECT_EQ(furnished, 1);
    EXPECT_NE(load("Other"), first);
    EXPECT_NE(load("Arena"), first);  // let go of for the other one
    EXPECT_EQ(furnished, 3);
}

TEST_F(Stage, AMapsSnapshotHasNorthUpAndShadowsAwayFromTheSun) {
    Object& map = BuildInactive([](Object& root) { root.Add<StaticScenery>(); }, "Map");
    const Color sand = Color::Hex(0xC0A060);
    map.Add<MeshRenderer>(MeshSource{"Ground", [&](auto& mesh) { mesh.Paint(sand).Grid({20, 20}, {2, 2}); }});
    MeshRenderer& tower = AddCube({-5, 2, 5}, &map);
    tower.transform.SetLocalScale({2, 4, 2});
    tower.material.color = {0, 0, 1};

    const Texture picture = Snapshot(map, SnapshotSetup::FromAbove({{-10, -10}, {20, 10}}, 120));
    // The area is 30 by 20 units on 120 by 80 pixels, so 4 pixels a unit with the origin at (40,
    // 40). Rows run downward, so a greater z means a smaller row.
    const auto at = [&](int x, int z) { return Unpack(picture.At(40 + 4 * x, 40 - 4 * z)); };
    EXPECT_EQ(picture.Height(), 80);
    EXPECT_LT(glm::distance(at(-5, 5), Vec4(0, 0, 1, 1)), 0.05f);
    // South-west of the tower the sand is lit, north-east of it lies the shadow, and x = 15 is
    // beyond the ground, where the picture stays transparent.
    EXPECT_LT(glm::distance(at(-8, 2), Rgba(sand)), 0.04f);
    EXPECT_LT(at(-3, 7).r, sand.r * 0.75f);
    EXPECT_EQ(at(15, 0).a, 0);

    // Developed on a thread, it shows the map as it was when asked for, whatever moves meanwhile.
    const auto later = SnapshotLater(map, SnapshotSetup::FromAbove({{-10, -10}, {20, 10}}, 120));
    tower.transform.SetLocalPosition({5, 2, -5});
    EXPECT_TRUE(std::ranges::equal(later().Pixels(), picture.Pixels()));
}

TEST_F(Stage, SceneryTellsOnceAtTheEndOfTheFrameThatBakedIt) {
    StaticScenery& scenery = CreateObject("Map").Add<StaticScenery>();
    AddCube({0, 1, 0}, &scenery.object).isStatic = true;
    std::vector<bool> bakedWhenTold;
    scenery.onBaked = [&](StaticScenery& baked) { bakedWhenTold.push_back(baked.IsBaked()); };
    app.StepFrames(2);
    EXPECT_TRUE(bakedWhenTold.empty());  // nothing has drawn it

    // Gathering bakes the scenery, but the callback waits for the end of the frame, when IsBaked()
    // is already true. Gathering again doesn't bake or tell a second time.
    GatherScene();
    EXPECT_TRUE(bakedWhenTold.empty());
    app.StepFrames(1);
    EXPECT_EQ(bakedWhenTold, std::vector{true});
    GatherScene();
    app.StepFrames(2);
    EXPECT_EQ(bakedWhenTold, std::vector{true});
}

TEST_F(Stage, ASnapshotsEdgesAreSmoothAndKeepTheirColour) {
    const MeshSource ball{"Ball", [](MeshBuilder& mesh) { mesh.Paint(Color{1, 0, 0}).Glow(1).Sphere(1, {worldUp}); }};
    const Texture picture = Snapshot(ball.Build(), {.width = 32, .height = 32});
    int partlyCovered = 0;
    for (const Color32 pixel : picture.Pixels()) {
        if (pixel.a == 0) continue;
        partlyCovered += pixel.a < 255;
        // Coverage goes into alpha alone: an edge pixel keeps full red and isn't darkened by the
        // empty background.
        EXPECT_EQ(pixel, (Color32{255, 0, 0, pixel.a}));
    }
    EXPECT_GT(partlyCovered, 30);
}

TEST_F(Stage, IndicatorsLieOnTheGroundAlongTheirYawAndCoverTheirRange) {
    const auto expectCovered = [](Vec3 min, Vec3 max) {
        Extent extent;
        for (const SpriteVertex& vertex : GatherScene().decals.vertices) extent.Include(vertex.position);
        EXPECT_LT(glm::distance(extent.min, min), 0.35f);
        EXPECT_LT(glm::distance(extent.max, max), 0.35f);
    };
    Object& aim = CreateObject("Aim");
    // The pitch lays the indicator flat and the yaw of 90 degrees points it along +x, so range is
    // measured in x and width in z.
    aim.transform.SetEulerAngles({90, 90, 0});
    LineIndicator& line = aim.Add<LineIndicator>();
    line.SetWidth(2);
    line.SetRange(4);
    expectCovered({0, 0, -1}, {4 + line.headLength, 0, 1});

    // Both indicators draw into the same decals, so the line has to go before the cone is
    // measured.
    line.SetEnabled(false);
    ConeIndicator& cone = aim.Add<ConeIndicator>();
    cone.SetScale(6);
    cone.angle = 60;
    // A cone of 60 degrees and radius 6 reaches 6 * sin(30°) = 3 to either side.
    expectCovered({0, 0, -3}, {6, 0, 3});
}

}  // namespace
