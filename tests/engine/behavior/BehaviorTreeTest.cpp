/*
 * Runs behaviour trees on a walking agent and checks where it ends up and which events the tree
 * raises. The fixture gives the agent a walled ground, and MakeTree hangs a tree on the agent and
 * writes its start, restart and end events into one string. A test sets the tree's variables,
 * starts it, lets the app's time pass and then looks at the agent's position, its path and that
 * string.
 */
#include "engine/behavior/SteeringTasks.h"
#include "support/TestApp.h"
#include "support/WalledGround.h"

using namespace engine;

namespace {

class Behavior : public testing::Test {
protected:
    // The tree takes over the root task. Trees made in one test share the agent and the string of
    // events, so the string runs on from one tree to the next.
    BehaviorTree& MakeTree(std::unique_ptr<Task> root) {
        auto& tree = agent.object.Add<BehaviorTree>("Tree", std::move(root));
        tree.SetVariable("speed", 4.0f);
        tree.onStart.Add(this, [this] { heard += "start "; });
        tree.onRestart.Add(this, [this] { heard += "restart "; });
        tree.onEnd.Add(this, [this] { heard += "end "; });
        return tree;
    }

    // Gives false if the tree is still running when the time limit is reached.
    bool RunOut(BehaviorTree& tree) {
        tree.Start();
        return app.WaitUntil([&] { return !tree.IsRunning(); }, 21);
    }

    static Ref<Object> PointAt(Vec3 position) {
        Object& point = CreateObject("Point");
        point.transform.SetPosition(position);
        return point;
    }

    float Gap(Vec3 point) const { return glm::distance(agent.transform.Position(), point); }

    // Declared first, so that the app exists before the map and the agent are created and outlives
    // both references.
    TestApp app;
    Object& map = MakeWalledGround({{{0, 1, 5}, {10, 2, 1}}});
    NavMeshAgent& agent = MakeWalker({});
    std::string heard;
};

TEST_F(Behavior, PatrolVisitsItsPointsInOrderAndEnds) {
    BehaviorTree& tree = MakeTree(std::make_unique<PatrolTask>());
    // The empty entry between the two points must be skipped and must not end the patrol.
    tree.SetVariable("object_points", ObjectList{PointAt({0, 0, 10}), nullptr, PointAt({-10, 0, 0})});
    // The task has to release a halted agent by itself, or it would never reach the first point.
    agent.isStopped = true;
    tree.Start();
    EXPECT_TRUE(app.WaitUntil([&] { return Gap({0, 0, 10}) < 1; }));
    EXPECT_EQ(agent.speed, 4);
    EXPECT_TRUE(app.WaitUntil([&] { return !tree.IsRunning(); }));
    EXPECT_LT(Gap({-10, 0, 0}), 1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(heard, "start end ");
}

TEST_F(Behavior, StoppingEndsOnceAndCancelsOnlyItsOwnWalk) {
    BehaviorTree& tree = MakeTree(std::make_unique<WanderTask>());
    tree.Start();
    // Starting a running tree restarts it without an end event, and the second Stop below adds
    // nothing to the string.
    tree.Start();
    app.Wait(0.2f);
    ASSERT_TRUE(agent.HasPath());
    tree.Stop();
    tree.Stop();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(heard, "start restart end ");

    tree.Start();
    app.Wait(0.2f);
    // Someone else's order replaces the wander's destination. Ending the tree must then leave the
    // path alone, as it is no longer the tree's own.
    agent.SetDestination({15, 0, -15});
    tree.SetEnabled(false);
    EXPECT_FALSE(tree.IsRunning());
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(Behavior, FleeAndEvadeGetAwayEvenFromACorner) {
    for (BehaviorTree* tree : {&MakeTree(std::make_unique<FleeTask>()), &MakeTree(std::make_unique<EvadeTask>())}) {
        for (const Vec3& start : {Vec3{0, 0, -5}, Vec3{19.5f, 0, 19.5f}}) {
            agent.Warp(start);
            // The threat is about 1.8 units away. At the second start it stands on the inner side
            // of the agent, which has the corner at its back.
            const Vec3 threat = start - Vec3{1.5f, 0, 1};
            tree->SetVariable("target", PointAt(threat));
            EXPECT_TRUE(RunOut(*tree));
            EXPECT_NEAR(Gap(threat), 12, 0.2f);
        }
    }
}

TEST_F(Behavior, EvadeTurnsAwayFromWhereTheTargetIsHeading) {
    BehaviorTree& tree = MakeTree(std::make_unique<EvadeTask>());
    agent.Warp({0, 0, -5});
    const Ref<Object> hunter = PointAt({0, 0, -1});
    tree.SetVariable("target", hunter);
    tree.Start();
    // Lets the task see the hunter at rest first, so that the step of 2 units that follows reads
    // as movement.
    app.Wait(0.2f);
    hunter->transform.SetPosition({2, 0, -1});
    app.Wait(0.4f);
    const float straightAway = Heading(agent.transform.Position() - hunter->transform.Position());
    // Plain fleeing would head straight away from the hunter, a difference near 0 degrees.
    EXPECT_GT(DeltaAngle(straightAway, Heading(agent.Destination() - agent.transform.Position())), 10);
}

TEST_F(Behavior, EveryTaskEndsWhenItCannotGetAnywhere) {
    BehaviorTree& flee = MakeTree(std::make_unique<FleeTask>());
    const Ref<Object> target = PointAt({1, 0, 0});
    flee.SetVariable("target", target);
    // An agent without speed gains no distance, so the task has to give up for the tree to end in
    // time.
    flee.SetVariable("speed", 0.0f);
    EXPECT_TRUE(RunOut(flee));

    // The variable still refers to the destroyed target when the tree starts again.
    Destroy(*target);
    flee.Start();
    app.Wait(0.6f);
    EXPECT_FALSE(flee.IsRunning());

    agent.SetEnabled(false);
    BehaviorTree& wander = MakeTree(std::make_unique<WanderTask>());
    wander.Start();
    app.StepFrames(2);
    EXPECT_FALSE(wander.IsRunning());
}

TEST_F(Behavior, AFailureEndsASequenceAndMovesASelectorOn) {
    // No points are set, so the patrol fails. The sequence stops there and the agent stays at the
    // origin, while the selector goes on to wander.
    const auto patrolThenWander = [](CompositeTask::Kind kind) {
        return std::make_unique<CompositeTask>(kind, std::make_unique<PatrolTask>(), std::make_unique<WanderTask>());
    };
    EXPECT_TRUE(RunOut(MakeTree(patrolThenWander(CompositeTask::Kind::Sequence))));
    EXPECT_EQ(Gap({}), 0);

    BehaviorTree& selector = MakeTree(patrolThenWander(CompositeTask::Kind::Selector));
    // A tree that restarts does not come to rest, so the test waits for the restart event and
    // stops the tree itself.
    selector.restartWhenComplete = true;
    selector.Start();
    EXPECT_TRUE(app.WaitUntil([&] { return heard.ends_with("restart "); }));
    EXPECT_GT(Gap({}), 1);
    selector.Stop();
}

}  // namespace
