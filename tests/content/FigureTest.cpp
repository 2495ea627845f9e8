/*
 * Builds the figure of each unit type and checks its size, its triangle count and the motion of
 * its clips, then checks the heroes' portraits. Play puts a single clip on the figure and poses it
 * at once; the tests then advance the app and read joint positions from the moving skeleton.
 * Distances are world units, with y up and the figure's front along +z.
 */
#include "content/heroes/Figure.h"

#include "core/PathConstants.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/gui/Sprite.h"
#include "engine/runtime/Enum.h"
#include "support/TestApp.h"

namespace content {
namespace {

class FigureTest : public testing::TestWithParam<int> {
protected:
    // The order of these members matters: the app must exist before objects are created, and the
    // figure is built from the type and the root above it.
    TestApp app;
    const UnitType type = static_cast<UnitType>(GetParam());
    engine::Object& root = engine::CreateObject("Unit");
    const Figure figure = BuildFigure(root, type);
    engine::ClipPlayer& player = root.Add<engine::ClipPlayer>();

    engine::ClipPtr Play(const std::string& name) {
        player.clips = {FigureClip(type, name)};
        player.SetAnimation(0, name, false);
        // Poses the joints right away, so that positions read before the next frame already belong
        // to this clip.
        player.ApplyPose();
        return player.clips.front();
    }
};

TEST_P(FigureTest, StandsOnTheGroundWithinItsTriangleBudget) {
    const engine::Mesh& mesh = *figure.renderer.GetMesh();
    engine::Extent extent;
    for (const engine::Vertex& vertex : mesh.vertices) {
        // Vertices are stored relative to their joint, so each is moved into the world before it
        // is measured. An index with no joint throws here.
        extent.Include(figure.renderer.joints.at(vertex.joint)->TransformPoint(vertex.position));
    }
    EXPECT_NEAR(extent.min.y, 0, 0.02);
    // Allows heights from 1.65 to 2.45.
    EXPECT_NEAR(extent.max.y, 2.05, 0.4);
    EXPECT_LE(mesh.TriangleCount(), 3000u);
}

// Clips are stored as Euler angles, which flip between two keys if they are unwound wrongly.
TEST_P(FigureTest, NoClipJerksALimbOrPutsItUnderground) {
    constexpr float step = 0.004f;
    // At this speed a joint may travel 40 * 0.004 = 0.16 units between two samples; an angle that
    // flips moves it much further.
    constexpr float fastestLimb = 40;  // units a second
    for (const std::string& name : FigureClipNames(type)) {
        const engine::ClipPtr clip = Play(name);
        const std::array ends{&figure.head, &figure.wristLeft, &figure.wristRight, &figure.ankleLeft,
                              &figure.ankleRight};
        std::array<engine::Vec3, ends.size()> before;
        for (float time = 0; time < clip->length; time += step) {
            for (std::size_t index = 0; index < ends.size(); ++index) {
                const engine::Vec3 now = engine::JointPosition(*ends[index]);
                // The first sample has nothing to be compared with, so its speed counts as 0 and
                // it just fills the array.
                const float speed = time > 0 ? glm::distance(now, before[index]) / step : 0;
                ASSERT_TRUE(speed < fastestLimb && now.y > 0)
                    << name << " at " << time << ": " << ends[index]->object.name << " moves at " << speed << ", "
                    << now.y << " up";
                before[index] = now;
            }
            // Advances by the same step as the loop, after measuring, so that the time in a
            // failure message matches the pose.
            app.StepFrames(1, step);
        }
    }
}

TEST_P(FigureTest, EachAttackStrikesOnceWithAHandOutInFront) {
    const bool ranged = type == UnitType::Sagittarius || type == UnitType::BotBasketball;
    for (const char* name : {"Attack1", "Attack2", "Attack3"}) {
        SCOPED_TRACE(name);
        const engine::ClipPtr clip = Play(name);
        // Has to stop the test on failure, because the next lines read the front of the list,
        // which must not be empty.
        ASSERT_EQ(clip->Cues().size(), 1u);
        EXPECT_EQ(clip->Cues().front().name, ranged ? "Shoot" : "Hit");
        // Moves to the moment of the strike. One hand out in front is enough, so attacks with
        // either hand pass.
        app.Wait(clip->Cues().front().time);
        EXPECT_GT(std::max(engine::JointPosition(figure.wristLeft).z, engine::JointPosition(figure.wristRight).z),
                  0.4f);
    }
}

// The end of the range is exclusive, hence the + 1. A unit type placed after BotSkateboard would
// not be tested until this bound is moved.
INSTANTIATE_TEST_SUITE_P(All, FigureTest, testing::Range(0, static_cast<int>(UnitType::BotSkateboard) + 1),
                         [](const auto& test) { return engine::EnumName(static_cast<UnitType>(test.param)); });

TEST(Portraits, EveryHeroIconShowsItsFigureOnAClearBackground) {
    TestApp app;
    RegisterHeroes(app.resources);
    for (int id = 0; id < HeroCount; ++id) {
        const BaseItem hero{id, 1, ItemType::Hero};
        EXPECT_TRUE(engine::Sprite(PathConstants::Icon(hero)).Exists());
        const engine::Sprite sprite = engine::Sprite(PathConstants::SmallIcon(hero)).Resolved();
        ASSERT_TRUE(sprite.As<engine::TextureSource>());
        const engine::Texture picture = sprite.As<engine::TextureSource>()->paint();
        // The middle pixel must be opaque, where the figure is, and the corner fully transparent.
        EXPECT_EQ(picture.At(picture.Width() / 2, picture.Height() / 2).a, 255);
        EXPECT_EQ(picture.At(0, 0).a, 0);
    }
}

}  // namespace
}  // namespace content
