/*
 * Puts units into the battle scene of a simulated match and checks how the map treats them:
 * ground, water, cover and the mini map. The tests share one rhythm: build a TestMatch, teleport a
 * unit, let time pass with Wait so that the scene's components can react, then read the resulting
 * state. Reading without the wait would still show the state before the move. The Maps tests
 * repeat this for several story stages, while the others use one match each.
 */
#include "battle/map/LevelLoadoutManager.h"
#include "battle/map/MapController.h"
#include "battle/map/MiniMap.h"
#include "battle/map/ObjectFade.h"
#include "battle/map/WaterController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/gui/Image.h"
#include "engine/navigation/NavMesh.h"
#include "support/TestMatch.h"
#include "units/UnitManager.h"

using engine::Vec3;

namespace {

class Maps : public testing::TestWithParam<int> {};

TEST_P(Maps, EveryPointCanBeReachedAndEveryStartIsDryAndSafe) {
    TestMatch match({.storyStage = GetParam()});
    const Vec3 hero = match.Hero().Position();
    const MapController& map = *MapController::Instance();
    // Short-circuiting means that the connection is asked for only once walkable ground has been
    // found near the point. A failure prints the x and z of the point, which identify it on the
    // map.
    const auto expectReachable = [&](Vec3 point) {
        EXPECT_TRUE(engine::NearestWalkablePoint(point, 0.6f) && engine::AreConnected(hero, point))
            << point.x << ", " << point.z;
    };
    for (const MapController::Points* points : {&map.expPos, &map.shieldPos, &map.unitPos, &map.aiPos}) {
        for (const engine::Transform* point : *points) expectReachable(point->Position());
    }
    for (const ZoneCircleBase& circle : map.lastCircles) expectReachable(circle.position);

    for (const MapController::Points* starts : {&map.unitPos, &map.aiPos}) {
        // A match holds eight units, so either list has to offer a start for each of them.
        EXPECT_GE(starts->size(), 8u);
        for (const engine::Transform* start : *starts) {
            EXPECT_TRUE(UnitManager::FindUnitsQuick<WaterController>(start->Position(), 0.5f).empty());
            // A start has to lie inside every one of the first circles, not just one, so that no
            // unit begins outside the zone whichever of them applies.
            for (const ZoneCircleBase& circle : map.firstCircles) EXPECT_TRUE(circle.Contains(start->Position()));
        }
    }
}

// Registration happens before any test runs, so these stages also apply to the Maps tests defined
// further down.
INSTANTIATE_TEST_SUITE_P(All, Maps, testing::Values(0, 1, 2, 3, 21));

TEST(LevelLoadout, AStageWithoutAMapLoadsNothing) {
    TestMatch match;
    LevelLoadoutManager& loader = *LevelLoadoutManager::Instance();
    // Remembered before the call, to show that a failed load neither clears nor replaces the level
    // already there.
    const engine::Object* loaded = loader.levelGO;
    EXPECT_EQ(loader.LoadLevel(4), nullptr);
    EXPECT_EQ(loader.levelGO.Get(), loaded);
}

TEST(MiniMap, KeepsTheHerosPlaceUnderTheIcon) {
    TestMatch match;
    const MiniMap& miniMap = *engine::GetScene().FindComponent<MiniMap>();
    // Mini map units per world unit. With a scale of 2, a hero at x = 25 needs the map shifted by
    // -50, so that the hero's place comes to lie under the fixed icon.
    const float scale = miniMap.posUILeft.x / miniMap.posLocalRight.x;
    // One place on each axis, so that swapped axes or a wrong sign cannot go unnoticed; world z
    // becomes y on the mini map.
    for (const Vec3& place : {Vec3{25, 0, 0}, Vec3{0, 0, -25}}) {
        match.Hero().Teleport(place);
        match.Wait(0.3f);
        const engine::Vec2 shift = engine::RectOf(miniMap.map->object).AnchoredPosition();
        EXPECT_NEAR(shift.x, -match.Hero().Position().x * scale, 0.01f);
        EXPECT_NEAR(shift.y, -match.Hero().Position().z * scale, 0.01f);
    }
}

// The current scene must hold at least one cover of the given type. The reference is to the
// scene's own component, so it outlives the local list.
ObjectFade& FirstCover(FadeOjectType type) {
    const std::vector<ObjectFade*> covers = engine::GetScene().FindComponents<ObjectFade>();
    return **std::ranges::find(covers, type, &ObjectFade::fadeObjectType);
}

TEST(Cover, GrassHidesAUnitFromAllButThoseInTheSameGrass) {
    TestMatch match;
    DynamicUnit& bot = match.Unit(match.Bots().front());
    const Vec3 grass = FirstCover(FadeOjectType::Grass).transform.Position();
    const Vec3 start = match.Hero().Position();
    // Whoever moves, it is the bot's visibility that is checked. The calls below build on each
    // other, since both units stay where the previous call left them.
    const auto moveAndExpect = [&](DynamicUnit& mover, Vec3 place, bool isHidden) {
        mover.Teleport(place);
        match.Wait(1);
        EXPECT_EQ(bot.isHidden, isHidden);
    };
    moveAndExpect(bot, grass, true);
    moveAndExpect(match.Hero(), grass + Vec3{0.5f, 0, 0}, false);
    moveAndExpect(match.Hero(), start, true);
    moveAndExpect(bot, {}, false);
}

// Whatever stands in front of a unit that the player may see, its shape shows through: the player's own hero pale,
// a rival red. A unit hidden in grass gives nothing away, not even a shape.
TEST(Cover, OnlyAUnitThePlayerMaySeeShowsThroughScenery) {
    TestMatch match;
    DynamicUnit& bot = match.Unit(match.Bots().front());
    // The colour in which the unit's figure shows through scenery, seen from above and behind; none if not drawn.
    const auto silhouette = [](const DynamicUnit& unit) {
        engine::Camera& camera = engine::CreateObject("Witness").Add<engine::Camera>();
        camera.transform.SetPosition(unit.Position() + Vec3{0, 12, -14});
        camera.transform.LookAt(unit.Position());
        const engine::DrawList list = engine::GatherScene();
        engine::Destroy(camera.object);
        engine::Vec4 found{0};
        for (const engine::MeshDraw& draw : list.meshes) {
            // The fourth column of the first joint's matrix is its translation, which tells whose
            // mesh this is: anything within 1 unit of the unit on the ground plane counts as its
            // figure.
            const engine::Vec3 at = draw.joints.front()[3];
            if (glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(unit.Position().x, unit.Position().z)) < 1) {
                // The maximum is taken per component over all matching meshes. As it starts from
                // zero, a unit without a silhouette yields an alpha of 0.
                found = glm::max(found, draw.silhouetteColor);
            }
        }
        return found;
    };
    bot.Teleport(FirstCover(FadeOjectType::Grass).transform.Position());
    match.Wait(1);
    ASSERT_TRUE(bot.isHidden);
    EXPECT_EQ(silhouette(bot).a, 0);
    const engine::Vec4 own = silhouette(match.Hero());
    EXPECT_GT(own.a, 0);
    EXPECT_GT(own.b, own.r);

    bot.Teleport({});
    match.Wait(1);
    ASSERT_FALSE(bot.isHidden);
    const engine::Vec4 rival = silhouette(bot);
    EXPECT_GT(rival.a, 0);
    EXPECT_GT(rival.r, rival.b);
}

TEST(Cover, ARoofFadesOnlyForTheLocalHero) {
    TestMatch match;
    const ObjectFade& roof = FirstCover(FadeOjectType::Roof);
    const auto alphaWith = [&](DynamicUnit& visitor, Vec3 place) {
        visitor.Teleport(place);
        match.Wait(1);
        return roof.objecToFade->material.color.a;
    };
    // The bot goes first, while the hero is still away, and stays under the roof; the roof must
    // remain fully opaque for it.
    EXPECT_EQ(alphaWith(match.Unit(match.Bots().front()), roof.transform.Position()), 1);
    EXPECT_LT(alphaWith(match.Hero(), roof.transform.Position()), 0.5f);
    EXPECT_EQ(alphaWith(match.Hero(), {}), 1);
}

TEST(Cover, ARoofFadesForAHeroBehindItWithoutGivingAwayWhoIsInside) {
    TestMatch match;
    const ObjectFade& roof = FirstCover(FadeOjectType::Roof);
    DynamicUnit& bot = match.Unit(match.Bots().front());
    bot.Teleport(roof.transform.Position());
    // The point is given in the roof's own space, so it follows the way the roof is turned.
    match.Hero().Teleport(roof.transform.TransformPoint({0, 0, 5}));
    match.Wait(1);
    EXPECT_LT(roof.objecToFade->material.color.a, 0.5f);
    EXPECT_TRUE(bot.isHidden);

    match.Hero().Teleport({});
    match.Wait(1);
    EXPECT_EQ(roof.objecToFade->material.shader, engine::Shader::Diffuse);
}

TEST_P(Maps, WaterSlowsAWaderAndGivesBackOnlyWhatItTook) {
    TestMatch match({.storyStage = GetParam()});
    DynamicUnit& hero = match.Hero();
    const Vec3 start = hero.Position();
    const std::vector<WaterController*> waters = engine::GetScene().FindComponents<WaterController>();
    ASSERT_FALSE(waters.empty());
    for (const WaterController* water : waters) {
        // Taken anew for each water, because the +1 below carries over. With a base and current
        // speed of 5, wading gives 4, the boost 5 and leaving 6; putting back a remembered 5 would
        // lose the boost.
        const float speed = hero.MoveSpeed();
        hero.Teleport(water->transform.Position());
        match.Wait(0.2f);
        EXPECT_TRUE(hero.IsStatus(StatusType::OnWater));
        EXPECT_NEAR(hero.MoveSpeed(), speed - 0.2f * hero.BaseMoveSpeed(), 1e-4f);

        hero.SetMoveSpeed(hero.MoveSpeed() + 1);
        hero.Teleport(start);
        match.Wait(0.2f);
        EXPECT_FALSE(hero.IsStatus(StatusType::OnWater));
        EXPECT_NEAR(hero.MoveSpeed(), speed + 1, 1e-4f);
    }
}

// A leap or a teleport ends on the nearest ground, so a closed pocket would trap whoever lands in it.
TEST_P(Maps, AllWalkableGroundIsConnected) {
    constexpr float reach = 60;
    TestMatch match({.storyStage = GetParam()});
    const Vec3 hero = match.Hero().Position();
    // Probes a grid of 240 by 240 points, half a unit apart. The step is exact in binary, so the
    // sums don't drift.
    for (Vec3 point{-reach, 0, -reach}; point.z < reach; point.z += 0.5f) {
        for (point.x = -reach; point.x < reach; point.x += 0.5f) {
            if (!engine::IsWalkable(point)) continue;
            ASSERT_TRUE(engine::AreConnected(hero, point)) << point.x << ", " << point.z;
        }
    }
}

}  // namespace
