/*
 * Feeds keyframes and pose packets into movement playback and compares the shown pose with numbers
 * worked out by hand. The MotionGenerator tests drive a generator directly: AddKeyframe() queues a
 * pose with the time since the one before, and UpdatePlayback() moves the shown pose on. The
 * MovementStream tests run a two-client Arena, moving a unit through Unit(id) and reading its copy
 * through Unit(id, 1).
 */
#include "battle/network/UnitNetworkMovement.h"
#include "engine/physics/Collider.h"
#include "support/Arena.h"

using namespace engine;

namespace {

constexpr float packetInterval = 1.0f / 16;

TEST(MotionGenerator, PlaysASteadyStreamOneLatencyBehind) {
    const TestApp app;
    MotionGenerator motion(0.1f);
    for (int packet = 0; packet < 40; ++packet) {
        // An empty generator logs when its position is read, so the first round compares with zero
        // instead.
        const Vec3 shown = motion.HasKeyframes() ? motion.Position() : Vec3{};
        motion.AddKeyframe(packetInterval, {packet * packetInterval, 0, 0}, Vec3{}, Quat{}, Vec3{});
        EXPECT_NEAR(motion.Position().x, shown.x, 1e-4) << "a keyframe must not make it jump";
        motion.UpdatePlayback(packetInterval);
    }
    EXPECT_NEAR(motion.Position().x, 40 * packetInterval - 0.1f, 0.005);

    // Playback stood at 2.4, just short of the last keyframe at 39 / 16 = 2.4375. One more second
    // runs past it, and as the keyframes carry zero velocity, the position rests there.
    for (int frame = 0; frame < 50; ++frame) motion.UpdatePlayback(0.02f);
    EXPECT_TRUE(motion.IsExtrapolating());
    EXPECT_NEAR(motion.Position().x, 39 * packetInterval, 1e-3);
}

TEST(MotionGenerator, TurnsTheShortWayJumpsAndExtrapolates) {
    const TestApp app;
    MotionGenerator motion;
    EXPECT_EQ(motion.Position(), Vec3{});
    EXPECT_EQ(app.CountLogged("Trying to access position in an empty buffer. Zero vector returned."), 1);

    motion.AddKeyframe(0, {}, Euler(0, 350, 0));
    motion.AddKeyframe(packetInterval, {1, 0, 0}, Euler(0, 10, 0));
    // From 350 to 10 degrees is 20 the short way, and 20 * 16 packets a second gives 320. The long
    // way would give -5440.
    EXPECT_NEAR(motion.LastReceivedKeyframe().angularVelocity.y, 320, 0.1);
    motion.UpdatePlayback(1);
    EXPECT_GT(motion.Position().x, 2);
    motion.disableExtrapolation = true;
    EXPECT_EQ(motion.Position().x, 1);

    MotionGenerator jumping;
    jumping.AddKeyframe(0, {}, {});
    // No time lies between the two poses, so there is nothing to blend: x is 0 until playback gets
    // there, then 9.
    jumping.AddKeyframe(0, {9, 0, 0}, {});
    jumping.UpdatePlayback(0.1f);
    EXPECT_EQ(jumping.Position().x, 0);
    jumping.UpdatePlayback(0.03f);
    EXPECT_EQ(jumping.Position().x, 9);
}

TEST(MovementStream, ACopyFollowsSmoothlyOverABadNetwork) {
    Arena arena({.clients = 2, .conditions = {.latency = 0.15, .jitter = 0.03, .loss = 0.1}});
    const UnitId id = arena.Spawn({});
    arena.Wait(1);
    const Vec3 goal{12, 0, 0};
    arena.Unit(id).DoMoveNav(goal);
    const float stride = arena.Unit(id).MoveSpeed() * TestApp::frameSeconds;
    for (int frame = 0; frame < 250; ++frame) {
        const Vec3 before = arena.Unit(id, 1).Position();
        arena.StepFrames();
        EXPECT_LT(glm::distance(arena.Unit(id, 1).Position(), before), 3 * stride);
    }
    EXPECT_LT(glm::distance(arena.Unit(id, 1).Position(), goal), 0.3f);
    EXPECT_LT(Angle(arena.Unit(id, 1).Direction(), arena.Unit(id, 0).Direction()), 1);
}

TEST(MovementStream, AWallDoesNotHoldACopyBack) {
    Arena arena({.clients = 2, .furnish = [](Object& map) {
                     map.AddChild("Wall").Add<BoxCollider>().size = {20, 4, 1};
                 }});
    const UnitId id = arena.Spawn({.position = {0, 0, -2}});
    arena.Wait(0.5f);
    // The wall stands between the two places, so a copy stopped by colliders would not reach z =
    // 2.
    arena.Unit(id).Teleport({0, 0, 2});
    arena.Wait(1);
    EXPECT_NEAR(arena.Unit(id, 1).Position().z, 2, 0.05);
}

TEST(MovementStream, BadPosesAreDropped) {
    Arena arena({.clients = 2});
    const UnitId id = arena.Spawn({.position = {3, 0, 0}});
    arena.Wait(0.5f);
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // In turn: a missing flag, an integer for a float, a position too large, a position that is
    // not a number, and the same two faults in the second value.
    const std::vector<NetValues> packets{Pack(Vec3{}, 0.0f),
                                         Pack(Vec3{}, 0, false),
                                         Pack(Vec3{1e30f, 0, 0}, 0.0f, true),
                                         Pack(Vec3{notANumber}, 0.0f, false),
                                         Pack(Vec3{}, notANumber, false),
                                         Pack(Vec3{}, 1e30f, false)};
    for (const NetValues& packet : packets) {
        arena.Unit(id, 1).object.Require<UnitNetworkMovementNew>().ReadStream(packet,
                                                                              {1, GetRoomClient().ServerTime()});
        arena.Wait(0.1f);
        EXPECT_NEAR(arena.Unit(id, 1).Position().x, 3, 0.01);
    }
    EXPECT_EQ(arena[1].CountLogged("Dropped a bad pose"), std::ssize(packets));
}

}  // namespace
