/*
 * Walks, pushes and warps agents over a walled square of ground and checks where they end up.
 * MakeWalledGround has to come first, then MakeWalker places an agent, and the clock moves only
 * when a test steps the app. The ground reaches 20 units from the middle each way and an agent
 * keeps half a unit from edges and walls, which explains most of the expected positions. Walls are
 * given as centre, size and an optional turn in degrees.
 */
#include "engine/runtime/Tween.h"
#include "support/TestApp.h"
#include "support/WalledGround.h"

using namespace engine;

namespace {

class Navigation : public testing::Test {
protected:
    // Walks until the path ends, never leaving the ground, and gives the distance covered.
    float WalkOut(NavMeshAgent& agent, float frame = TestApp::frameSeconds) {
        float walked = 0;
        // The limit of 40 simulated seconds ends the loop for an agent that is stuck, and the
        // check after it then fails.
        for (float time = 0; agent.HasPath() && time < 40; time += frame) {
            const Vec3 before = agent.transform.Position();
            app.Step(frame);
            walked += glm::distance(before, agent.transform.Position());
            EXPECT_TRUE(IsWalkable(agent.transform.Position()));
        }
        EXPECT_FALSE(agent.HasPath());
        return walked;
    }

    void Push(NavMeshAgent& agent, Vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The agent sees each move in the frame that follows, so a push is many small steps
            // and not one long one.
            agent.transform.Move(step);
            app.StepFrames();
        }
    }

    static float Gap(const NavMeshAgent& agent, Vec3 point) { return glm::distance(agent.transform.Position(), point); }

    TestApp app;
};

TEST_F(Navigation, AnAgentCrossesTheArenaRoundWallsAtAnyFrameRate) {
    MakeWalledGround({{{-5, 1, -5}, {30, 2, 1}}, {{5, 1, 5}, {30, 2, 1}}});
    for (const float frame : {1.0f / 15, 1.0f / 50, 1.0f / 144}) {
        NavMeshAgent& agent = MakeWalker({0, 0, -15});
        ASSERT_TRUE(agent.SetDestination({0, 0, 15}));
        // The first wall leaves a gap at x above 10, the second at x below -10. The way bends at
        // about (10.5, -5) and (-10.5, 5), which makes legs of roughly 14, 23 and 14 with a short
        // stretch round each wall end.
        EXPECT_NEAR(agent.RemainingDistance(), 52.5f, 2);
        EXPECT_NEAR(WalkOut(agent, frame), 52.5f, 2);
        EXPECT_LT(Gap(agent, {0, 0, 15}), 0.01f);
        EXPECT_EQ(agent.Velocity(), Vec3{});
        // The last leg runs from about (-10.5, 5.5) to (0, 15), and atan(10.5 / 9.5) is 48
        // degrees.
        EXPECT_NEAR(Heading(agent.transform.Forward()), 48, 8);
        // Left active, it would stand on the goal of the next walker.
        agent.object.SetActive(false);
    }
}

TEST_F(Navigation, EveryWalkThroughClutterArrives) {
    std::vector<GroundWall> walls;
    for (int i = 0; i < 45; ++i) {
        const Vec3 place{Rng().Range(-19.f, 19.f), 1, Rng().Range(-19.f, 19.f)};
        walls.push_back({place, {Rng().Range(0.3f, 6.f), 2, Rng().Range(0.3f, 2.f)}, Rng().Range(0.f, 180.f)});
    }
    MakeWalledGround(walls);
    NavMeshAgent& agent = MakeWalker({});
    for (int walk = 0; walk < 100; ++walk) {
        const Vec3 goal{Rng().Range(-22.f, 22.f), 0, Rng().Range(-22.f, 22.f)};
        // A goal may lie in a wall, in a closed pocket or off the ground, so the walk is measured
        // against the nearest point that can be reached from here. This must be asked before the
        // agent moves.
        const Vec3 expected = *NearestReachablePoint(agent.transform.Position(), goal);
        ASSERT_TRUE(agent.SetDestination(goal));
        WalkOut(agent, walk % 2 ? 0.02f : 0.06f);
        ASSERT_LT(Gap(agent, expected), 0.05f) << "walk " << walk;
    }
}

TEST_F(Navigation, StoppingKeepsThePathAndTheStoppingDistanceEndsIt) {
    MakeWalledGround();
    NavMeshAgent& agent = MakeWalker({});
    agent.stoppingDistance = 2;
    agent.SetDestination({10, 0, 0});
    app.Wait(0.5f);
    EXPECT_NEAR(agent.Velocity().x, 5, 0.01f);

    agent.isStopped = true;
    const Vec3 halted = agent.transform.Position();
    app.Wait(2);
    EXPECT_EQ(agent.transform.Position(), halted);
    EXPECT_TRUE(agent.HasPath());

    agent.isStopped = false;
    WalkOut(agent);
    // The destination is at x 10 and the stopping distance is 2, so the path ends at 8.
    EXPECT_LT(Gap(agent, {8, 0, 0}), 0.01f);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({}));
}

TEST_F(Navigation, APushedTransformSlidesAlongWallsAndKeepsItsHeight) {
    MakeWalledGround({{{0, 1, 5}, {40, 2, 0.2f}}, {{0, 1, -10}, {16, 2, 1}, 30}});
    NavMeshAgent& agent = MakeWalker({-10, 0, 4});
    app.StepFrames();
    Push(agent, {0.1f, 0.01f, 0.1f}, 200);
    // 200 pushes of 0.1 carry it from x -10 to 10 and lift it by 2. Across, it is held at the
    // wall's face, 4.9, less half a unit.
    EXPECT_NEAR(agent.transform.Position().x, 10, 0.2f);
    EXPECT_NEAR(agent.transform.Position().y, 2, 0.01f);
    EXPECT_NEAR(agent.transform.Position().z, 4.4f, 0.15f);

    agent.Warp({-4, 0, -4});
    Push(agent, {0, 0, -0.1f}, 150);
    EXPECT_GT(agent.transform.Position().x, 0) << "it caught on a slanting wall";
}

TEST_F(Navigation, ADashStopsAtAThinWallButALeapOrWarpPassesIt) {
    MakeWalledGround({{{0, 1, 0}, {40, 2, 0.1f}}});
    NavMeshAgent& agent = MakeWalker({0, 0, -2});
    app.StepFrames();
    // 17 units in 0.6 seconds are about 1.9 in each of these long frames, far more than the wall
    // is thick, so comparing only the end points would miss it.
    TweenMove(agent.transform, {0, 0, 15}, 0.6f).SetEase(Ease::Linear);
    app.StepFrames(15, 1.0f / 15);
    EXPECT_LT(Gap(agent, {0, 0, -0.55f}), 0.2f);

    agent.Warp({0, 0, 2});
    EXPECT_LT(Gap(agent, {0, 0, 2}), 0.01f);
    // A single step of 15 units counts as a leap and is not held back by the wall.
    Push(agent, {0, 0, -15}, 1);
    EXPECT_LT(Gap(agent, {0, 0, -13}), 0.01f);
}

TEST_F(Navigation, AJumperThatLandsJustBeyondAFenceIsPutBack) {
    MakeWalledGround({{{0, 1, 0}, {40, 2, 1}}});
    NavMeshAgent& agent = MakeWalker({0, 0, -2});
    agent.SetEnabled(false);
    Push(agent, {0, 1, 4}, 1);
    EXPECT_EQ(agent.transform.Position(), Vec3(0, 1, 2));
    // Only an enabled agent corrects its transform. On waking it returns to the side it came from,
    // half a unit before the fence's face at -0.5, and down to the ground.
    agent.SetEnabled(true);
    app.StepFrames();
    EXPECT_LT(Gap(agent, {0, 0, -1}), 0.2f);
}

TEST_F(Navigation, ANewObstacleBlocksWalkersAndPushedTransformsUntilItGoes) {
    MakeWalledGround();
    NavMeshAgent& walker = MakeWalker({-4, 0, -6});
    NavMeshAgent& pushed = MakeWalker({-2, 0, -3});
    NavMeshAgent& caught = MakeWalker({-6, 0, 0.2f});
    walker.SetDestination({-4, 0, 6});
    Object& barrier = CreateObject("Barrier");
    barrier.Add<NavMeshObstacle>().size = {8, 2, 1};
    barrier.transform.SetPosition({-4, 0.5f, 0});

    // The straight way is 12 long. The barrier appears after the destination was set, so the
    // walker has to plan again and go round an end.
    EXPECT_GT(WalkOut(walker), 14.5f);
    EXPECT_LT(Gap(walker, {-4, 0, 6}), 0.01f);
    // This one stood where the barrier appeared and is moved out to the nearest free ground.
    EXPECT_LT(Gap(caught, {-6, 0, 1}), 0.2f);
    Push(pushed, {0, 0, 0.1f}, 60);
    // 60 pushes would bring it to z 3, but it stops half a unit before the barrier. Once that is
    // gone, 40 more take it from -1 to 3.
    EXPECT_NEAR(pushed.transform.Position().z, -1, 0.15f);

    barrier.SetActive(false);
    Push(pushed, {0, 0, 0.1f}, 40);
    EXPECT_NEAR(pushed.transform.Position().z, 3, 0.15f);
}

TEST_F(Navigation, AgentsPassEachOtherAndACrowdAtOnePlaceComesToRest) {
    MakeWalledGround();
    NavMeshAgent& east = MakeWalker({-6, 0, 0});
    NavMeshAgent& west = MakeWalker({6, 0, 0});
    east.SetDestination({6, 0, 0});
    west.SetDestination({-6, 0, 0});
    for (int frame = 0; frame < 200; ++frame) {
        app.StepFrames();
        ASSERT_GT(Gap(east, west.transform.Position()), 0.8f);
    }
    EXPECT_LT(Gap(east, {6, 0, 0}), 0.01f);

    std::vector<NavMeshAgent*> crowd;
    crowd.reserve(8);
    for (int i = 0; i < 8; ++i) crowd.push_back(&MakeWalker(Euler(0, 45.0f * i, 0) * Vec3{0, 0, 9}));
    for (NavMeshAgent* agent : crowd) agent->SetDestination({});
    app.Wait(8);
    // Only one agent can stand on the shared goal, so the others must give up their paths near it
    // and not push for ever.
    for (const NavMeshAgent* agent : crowd) EXPECT_FALSE(agent->HasPath());
}

TEST_F(Navigation, QueriesKnowWallsFloorsRoofsAndIslands) {
    // The first wall cuts the ground in two at x 10, and the second is a block that can be walked
    // round. The slab has its top at height 0 and the last piece hangs 2.75 up, so neither may
    // block anything.
    Object& map = MakeWalledGround(
        {{{10, 1, 0}, {1, 2, 40}}, {{-10, 1, 0}, {8, 2, 8}}, {{0, -0.5f, 0}, {40, 1, 40}}, {{0, 3, 0}, {6, 0.5f, 6}}});
    EXPECT_TRUE(IsWalkable({0, 0, 0}));
    EXPECT_FALSE(IsWalkable({-10, 0, 0}));
    EXPECT_FALSE(IsWalkable({0, 0, 19.8f}));
    EXPECT_NEAR(NearestWalkablePoint({-9, 0, 0})->x, -5.5f, 0.15f);
    EXPECT_NEAR(NearestWalkablePoint({300, 0, 0})->x, 19.5f, 0.15f);
    // The nearest free ground is 4.5 away from the middle of the block, beyond the limit of 2.
    EXPECT_FALSE(NearestWalkablePoint({-10, 0, 0}, 2));
    EXPECT_FALSE(NearestWalkablePoint({NAN, 0, 0}));
    EXPECT_TRUE(AreConnected({0, 0, 0}, {-18, 0, 0}));
    EXPECT_FALSE(AreConnected({0, 0, 0}, {15, 0, 0}));
    // With no way through, the path ends at the closest point on this side, 9.5 less half a unit.
    EXPECT_NEAR(FindPath({0, 0, 0}, {15, 0, 0}).back().x, 9, 0.15f);
    EXPECT_NEAR(RaycastGround({0, 0, 1}, {-18, 0, 1}).x, -5.5f, 0.15f);

    map.SetActive(false);
    // No frame passes in between: queries see at once that the walls are gone.
    EXPECT_TRUE(AreConnected({0, 0, 0}, {15, 0, 0}));
}

}  // namespace
