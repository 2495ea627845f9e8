/*
 * Runs several clients in one simulated room and checks that animator parameters set on the
 * controlling client turn up on the others' copies. A test sets values on one client's Animator,
 * lets room.Wait carry the packets and reads the Animator of the same view on another client. View
 * ids tell the objects apart: the first one a client makes for itself is 1001 for client 0, and
 * the room's own is 1.
 */
#include "Puppet.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/rooms/client/AnimatorView.h"
#include "support/TestRoom.h"

using namespace engine;

namespace {

constexpr const char* fighterPath = "Fighter";

// It takes the trigger "Attack" at once, and never "Parry".
void AddFighter(TestApp& app) {
    AddNetworkedTemplate(app.resources, fighterPath, [](Object& root) {
        const auto controller = std::make_shared<AnimatorController>();
        AnimatorLayer& layer = controller->AddLayer();
        layer.AddState("Idle");
        // The transition uses up "Attack", while "Parry" has none and stays set until it is reset,
        // so a test can read it on a copy.
        layer.FromAny("Idle").OnTrigger("Attack").Fade(0);
        root.AddChild("Body").Add<Animator>(controller);
        root.Add<Puppet>();
        root.Add<AnimatorView>().Bool("Crouch").Bool("Run").Float("Speed", 0, 10).Trigger("Attack").Trigger("Parry");
    });
}

Animator& AnimatorOf(TestRoom& room, int index, ViewId view) {
    return *room.View(index, view).object.GetInChildren<Animator>();
}

TEST(AnimatorView, ListedParametersReachTheCopies) {
    TestRoom room(2, AddFighter);
    Animator& original = *room.Client(0).Instantiate(fighterPath, {})->GetInChildren<Animator>();
    original.SetBool("Run", true);
    original.SetBool("Unlisted", true);
    original.SetFloat("Speed", 1.5f);
    original.SetTrigger("Parry");
    room.Wait(1);
    Animator& copy = AnimatorOf(room, 1, 1001);
    EXPECT_TRUE(copy.GetBool("Run") && copy.GetBool("Parry"));
    EXPECT_FALSE(copy.GetBool("Crouch") || copy.GetBool("Unlisted"));
    EXPECT_EQ(copy.GetFloat("Speed"), 1.5f);

    copy.SetBool("Run", false);
    // Taken back on the original, not the copy, so the change has to travel.
    AnimatorOf(room, 0, 1001).ResetTrigger("Parry");
    room.Wait(0.2f);
    EXPECT_TRUE(copy.GetBool("Run")) << "the controller's word holds";
    EXPECT_FALSE(copy.GetBool("Parry")) << "a trigger that was taken back must not fire later";

    // The newcomer arrives after "Speed" was last changed, so an unchanged value must be sent to
    // it as well.
    room.AddPlayer();
    room.Wait(2.5f);
    EXPECT_EQ(AnimatorOf(room, 2, 1001).GetFloat("Speed"), 1.5f);
}

TEST(AnimatorView, EachTriggerFiresOnceThroughLossesAndAHandOver) {
    // With one message in twenty lost, about two of the 40 later attacks would go missing if each
    // were sent just once.
    TestRoom room(3, AddFighter, {.latency = 0.03, .jitter = 0.03, .loss = 0.05});
    room.Client(0).InstantiateRoomObject(fighterPath, {});
    room.Wait(1);
    int fired = 0;
    AnimatorOf(room, 2, 1).onTriggerChanged.Add(&room, [&] { ++fired; });
    const auto attack = [&](int index, int times) {
        for (; times > 0; --times) {
            AnimatorOf(room, index, 1).SetTrigger("Attack");
            room.Wait(0.5f);
        }
    };
    attack(0, 1);
    room.Remove(0);
    // Client 1 needs this time to become the controller before its triggers count.
    room.Wait(1);
    attack(1, 40);
    // One attack before the hand-over and 40 after it: fewer means a loss, more means a repeat.
    EXPECT_EQ(fired, 41);
}

TEST(AnimatorView, AMalformedPacketIsDroppedWhole) {
    TestRoom room(1, AddFighter);
    AnimatorView& view = room.Client(0).Instantiate(fighterPath, {})->Require<AnimatorView>();
    // The bools travel as bits in the order they were listed, so "Run" is the second. The floats
    // and triggers follow by index, "Speed" as 0 and "Attack" as 1.
    constexpr int running = 0b10;
    constexpr std::uint8_t speed = 0, attack = 1, unknown = 3;
    // In turn: no bits, an index without a value, a speed above 10, an index of the wrong type, a
    // trigger with a float and an index nobody listed. Five of them carry the bit for "Run", which
    // shows if a packet was applied in part.
    for (const NetValues& packet :
         {Pack(true), Pack(running, speed), Pack(running, speed, 11.0f), Pack(running, 0, 1.0f),
          Pack(running, attack, 1.0f), Pack(running, unknown, 1.0f)}) {
        view.ReadStream(packet, {});
    }
    EXPECT_FALSE(view.animator->GetBool("Run"));
    // The upper bound itself is allowed.
    view.ReadStream(Pack(running, speed, 10.0f), {});
    EXPECT_TRUE(view.animator->GetBool("Run"));
}

TEST(AnimatorView, ARoomOfEightFightersCostsAClientUnderTenKilobytesASecond) {
    constexpr int players = 8;
    constexpr int seconds = 10;
    constexpr std::size_t headerBytes = 20 + 8 + 4 + 8;  // IP, UDP and ENet's two, were each message sent alone
    TestRoom room(players, AddFighter);
    for (int index = 0; index < players; ++index) room.Client(index).Instantiate(fighterPath, {});
    room.Wait(1);

    // Taken after the first second, so the cost of joining and creating the fighters is left out.
    const MemoryNetwork::Traffic before = room.Server().Network().SentByListener();
    for (int second = 0; second < seconds; ++second) {
        for (int index = 0; index < players; ++index) {
            const ViewId view = (index + 1) * viewsPerCreator + 1;
            AnimatorOf(room, index, view).SetTrigger("Attack");
            room.View(index, view).Call("Say", CallTarget::Others, second, "as long as the call for a hit");
        }
        room.Wait(1);
    }
    const MemoryNetwork::Traffic after = room.Server().Network().SentByListener();
    // The listener's traffic goes to all the clients together, so it is divided by players as well
    // as seconds. The headers are added for each message, which makes this an upper estimate when
    // messages share a datagram.
    const std::size_t bytes = after.bytes - before.bytes + (after.messages - before.messages) * headerBytes;
    RecordProperty("bytesPerSecond", static_cast<int>(bytes / players / seconds));
    EXPECT_LT(bytes / players / seconds, 10'000u);
}

}  // namespace
