/*
 * Checks the small helpers for logging, resource paths, distances, throws, child lookup and screen
 * resolution. The tests are independent of each other, and those that log, create objects or
 * change the screen start their own app.
 */
#include "core/Constants.h"
#include "core/GameEditorUtility.h"
#include "core/GamePlayUtility.h"
#include "core/GraphicUtility.h"
#include "core/Log.h"
#include "core/MathUtility.h"
#include "core/PathConstants.h"
#include "engine/physics/RigidBody.h"
#include "support/TestApp.h"

namespace {

using engine::Vec3;

// Measures the error over all three axes together and prints the actual vector on failure.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Log, JoinsValuesAndIsSilentWhenOff) {
    TestApp app;
    // Values are joined without separators. A bool prints as a word, an enum value by its name,
    // and one without a name as its number, so -1 and 9 end up as "-19".
    Log::Info("a", true, ItemType::Hero, 0.5f, -1, static_cast<ItemType>(9));
    EXPECT_EQ(app.CountLogged("aTrueHero0.5-19"), 1);

    Log::SetMode(false);
    Log::Error("hidden");
    Log::Exception(std::runtime_error("hidden"));
    Log::SetMode(true);
    EXPECT_EQ(app.CountLogged("hidden"), 0);
    // The notice about switching off is itself silenced, while the one about switching on gets
    // through.
    EXPECT_EQ(app.CountLogged("[Log] Set log: False"), 0);
    EXPECT_EQ(app.CountLogged("[Log] Set log: True"), 1);
}

TEST(Paths, UnknownIdsGiveEmptyTextsAndUnknownTypesAnError) {
    TestApp app;
    EXPECT_EQ(PathConstants::GetUnit(-1), "UnitsData/");
    EXPECT_EQ(NameConstants::GetUnit(UnitType::BotBasketball), "");
    EXPECT_EQ(NameConstants::Equipment(EquipmentType::FastShoes), "FastShoesEquipment");
    // The number in the file name is the id plus one, so id 9 gives icon 10.
    EXPECT_EQ(PathConstants::Icon({9, 1, ItemType::Equipment}), "Icons/icon_equipment_10");
    EXPECT_EQ(PathConstants::Icon({10, 1, ItemType::Equipment}), "");
    EXPECT_EQ(PathConstants::Icon({6, 1, ItemType::Hero}), "");
    EXPECT_EQ(PathConstants::SmallIcon({5, 1, ItemType::Hero}), "IconSmall/avatar_hoplomachus");
    EXPECT_EQ(PathConstants::SmallIcon({-1, 1, ItemType::Hero}), "");
    EXPECT_EQ(PathConstants::ItemName(ItemType::BoostItem), "");
    EXPECT_EQ(PathConstants::BattleRoyal(21), "StoryLevels/BattleRoyal_21");
    EXPECT_EQ(PathConstants::BattleRoyal(4), "");

    EXPECT_EQ(PathConstants::Icon({0, 1, static_cast<ItemType>(9)}), "");
    EXPECT_EQ(app.TakeErrors("[Path] Path not implement: 9"), 1);
    // Icon answers this same hero id with a silent empty text, but SmallIcon also logs an error.
    EXPECT_EQ(PathConstants::SmallIcon({6, 1, ItemType::Hero}), "");
    EXPECT_EQ(app.TakeErrors("[Path] Path not implement: Hero"), 1);
}

TEST(Geometry, AttackPositionLiesJustInsideTheReach) {
    // The point lies 0.1 inside the reach: 10 - (3 - 0.1) = 7.1. With a reach of 12 the target is
    // already in range, so the start is kept.
    ExpectNear(GamePlayUtility::CalculateAttackPosition({}, {10, 0, 0}, 3), {7.1f, 0, 0});
    ExpectNear(GamePlayUtility::CalculateAttackPosition({}, {10, 0, 0}, 12), {});
}

TEST(Geometry, DistanceTestsHaveSlack) {
    const auto reaches = [](float distance, float range) {
        return GamePlayUtility::IsValidDistanceAttack(Vec3{}, Vec3{distance, 0, 0}, range);
    };
    // The slack is not a constant: it is at least 0.7 at range 0 but less than 0.03 at range 2.
    EXPECT_TRUE(reaches(0.7f, 0));
    EXPECT_FALSE(reaches(0.8f, 0));
    EXPECT_TRUE(reaches(2.02f, 2));
    EXPECT_FALSE(reaches(2.03f, 2));
    // The tolerance applies to each axis by itself. This point is about 0.22 away, yet no axis
    // differs by more than 0.2, so 0.21 is enough.
    EXPECT_TRUE(MathUtility::EqualDistance({}, {0, 0.1f, 0.2f}, 0.21f));
    EXPECT_FALSE(MathUtility::EqualDistance({}, {0, 0.2f, 0.1f}, 0.15f));
}

TEST(Geometry, ClampPositionKeepsAPointInTheRing) {
    struct Case {
        float distance, minRange, range, expected;
    };
    // Lies off the origin so that a clamp measured from the origin would fail.
    const Vec3 start{1, 0, 1};
    // A range of 0, or one below the minimum, leaves the point where it is, as the last two cases
    // show.
    for (const Case each : {Case{9, 2, 5, 5}, {1, 2, 5, 2}, {3, 2, 5, 3}, {1, 4, 4, 4}, {9, 2, 0, 9}, {9, 6, 5, 9}}) {
        const Vec3 point = start + engine::worldForward * each.distance;
        ExpectNear(GamePlayUtility::ClampPosition(point, start, each.minRange, each.range),
                   start + engine::worldForward * each.expected);
    }
}

TEST(Geometry, AddForceThrowsAsMuchUpwardAsForward) {
    TestApp app;
    auto& body = engine::CreateObject("Body").Add<engine::RigidBody>();
    body.isKinematic = false;
    GamePlayUtility::AddForce(body, {3, 7, 4}, 0.5f);
    // The given height of 7 is replaced by the horizontal length, 5, and (3, 5, 4) divided by 0.5
    // is (6, 10, 8).
    ExpectNear(body.velocity, {6, 10, 8});
}

TEST(FindChild, TakesTheFirstMatchInPreOrder) {
    TestApp app;
    engine::Object& root = engine::CreateObject("Root");
    engine::Object& deep = root.AddChild("Arm").AddChild("Hand");
    root.AddChild("Head");
    // The order of the tree decides, not the order of the names: Hand is visited under Arm before
    // Head is.
    EXPECT_EQ(GameEditorUtility::FindChild(root.transform, {"Head", "Hand"}), &deep.transform);
    EXPECT_EQ(GameEditorUtility::FindChild(root.transform, "Root"), &root.transform);
    EXPECT_EQ(GameEditorUtility::FindChild(root.transform, "Tail"), nullptr);
}

TEST(GraphicUtility, ScalesFromTheWindowEachTime) {
    TestApp app;
    app.screen.size = {1920, 1080};
    GraphicUtility::SetGraphicResolution(GraphicSetingType::NORMAL);
    EXPECT_EQ(app.screen.Resolution(), glm::ivec2(1632, 918));
    EXPECT_EQ(app.screen.qualityLevel, 1);
    GraphicUtility::SetGraphicResolution(GraphicSetingType::LOW);
    // An unknown setting changes nothing. LOW still gives 70 percent of the window, 1920 * 0.7 =
    // 1344, and not of the 1632 set before.
    GraphicUtility::SetGraphicResolution(static_cast<GraphicSetingType>(3));
    EXPECT_EQ(app.screen.Resolution(), glm::ivec2(1344, 756));
    EXPECT_EQ(app.screen.qualityLevel, 0);
}

}  // namespace
