// The client on its own: with the server inside its App, and against a server that lies.

#include "Puppet.h"
#include "support/TestRoom.h"

using namespace engine;

namespace {

// Also handed to TestRoom, which runs it on its Apps.
void AddPuppet(TestApp& app) { Puppet::Register(app.resources); }

// Waits between the steps, because a room can be asked for only once the client is ready. It
// returns void, as ASSERT requires, and a failure here does not end the calling test.
void EnterOwnRoom(TestApp& app, RoomClient& client) {
    ASSERT_TRUE(client.Connect());
    ASSERT_TRUE(app.WaitUntil([&] { return client.IsConnectedAndReady(); }));
    client.CreateRoom({});
    ASSERT_TRUE(app.WaitUntil([&] { return client.IsInRoom(); }));
}

// No UseServer() call is made, so Connect() has to start a server inside the App.
TEST(RoomClient, WithoutAServerItRunsItsOwnWhichOutlastsAStall) {
    TestApp app;
    AddPuppet(app);
    RoomClient& client = GetRoomClient();
    EnterOwnRoom(app, client);
    Puppet& puppet = client.Instantiate(Puppet::path, {})->Require<Puppet>();
    // Ids are the player's number times 1000 plus a count, so player 1's first object is 1001.
    EXPECT_EQ(puppet.View().ViewID(), 1001);
    // The stall: three very long frames. If that time counted as silence, the connection would be
    // gone and the call below would not arrive.
    app.StepFrames(3, 60);
    puppet.View().Call("Say", CallTarget::All, 5);
    app.StepFrames();
    EXPECT_EQ(puppet.calls, std::vector<std::string>{"5 from 1"});

    // The next room gives out the same ids, and the old object must not speak under one of them.
    client.Disconnect();
    app.StepFrames();
    EnterOwnRoom(app, client);
    const Puppet& successor = client.Instantiate(Puppet::path, {})->Require<Puppet>();
    // The reference is still good, since leaving a room leaves its objects in the scene.
    puppet.View().Call("Say", CallTarget::All, 6);
    app.StepFrames(2);
    EXPECT_EQ(NetworkView::Find(1001), &successor.View());
    EXPECT_TRUE(successor.calls.empty());
}

TEST(RoomClient, OfflineModeKeepsAwayFromTheServer) {
    TestRoom room;
    TestApp& app = room.AddApp();
    // Set before connecting. AddApp() has pointed the client at the room's server, and offline
    // mode must win over that.
    room.Client(0).offlineMode = true;
    EnterOwnRoom(app, room.Client(0));
    room.StepFrames();
    EXPECT_EQ(room.Server().Server().ClientCount(), 0);
}

TEST(RoomClient, AHostThatCannotBeDialledIsReportedLikeAnyFailure) {
    TestApp app;
    RoomClient& client = GetRoomClient();
    std::optional<DisconnectCause> reported;
    client.onDisconnected.Add(&app, [&](DisconnectCause cause) { reported = cause; });
    // The exception from dialling must not escape from Connect(). It becomes a false result and
    // the same report that a silent host would cause.
    client.UseServer([]() -> std::unique_ptr<Link> { throw std::runtime_error("unknown host"); });
    EXPECT_FALSE(client.Connect());
    app.StepFrames();
    EXPECT_EQ(reported, DisconnectCause::ServerUnreachable);
}

TEST(RoomClient, WhatTheServerWouldPunishIsRefusedAtHome) {
    TestRoom room(1, AddPuppet);
    // An object with nothing on it, so it has no view through which the network could name it.
    room[0].resources.AddTemplate("Popup", [](Object&) {});
    EXPECT_EQ(room.Client(0).Instantiate("Popup", {}), nullptr);
    EXPECT_EQ(room.Client(0).Instantiate(Puppet::path, Vec3(std::nanf(""))), nullptr);
    EXPECT_EQ(room[0].TakeErrors("[Rooms]"), 2);
    // Time enough for the server to drop the client, had either request been sent.
    room.Wait(1);
    EXPECT_TRUE(room.Client(0).IsInRoom());
    // A refused Instantiate must not leave a half-made object behind.
    EXPECT_EQ(room[0].scene.ObjectCount(), 0u);
}

TEST(RoomClient, WhatCannotBeRightFromTheServerChangesNothing) {
    MemoryNetwork network;
    // Nobody runs a real server here: the test holds the listening end and decides what the client
    // hears.
    const auto server = network.Listen();
    TestApp app;
    AddPuppet(app);
    app.resources.AddTemplate("Popup", [](Object&) {});
    RoomClient& client = GetRoomClient();
    client.automaticallySyncScene = true;
    client.UseServer([&] { return network.Dial(); });
    client.Connect();
    const PeerId peer = server->Receive().at(0).peer;
    // Steps a frame after each message, so the client has dealt with one before the next is sent.
    const auto tell = [&](const wire::ServerMessage& message) {
        server->SendTo(peer, wire::Encode(message).value());
        app.StepFrames();
    };

    // The one who joins is the last in the list, so the client is player 2 and its own objects
    // start at 2001.
    const wire::RoomJoined joined{{.maxPlayers = 3, .players = {{1}, {2}}}};
    // Comes before the welcome and must be ignored. After it follow a room without players and one
    // with the same player twice. None of these may use up the request, since the proper answer is
    // accepted afterwards.
    tell(joined);
    tell(wire::Welcome{});
    client.JoinRandomRoom();
    tell(wire::RoomJoined{{.maxPlayers = 3}});
    tell(wire::RoomJoined{{.maxPlayers = 3, .players = {{2}, {2}}}});
    EXPECT_FALSE(client.IsInRoom());
    tell(joined);
    tell(wire::Relayed<wire::Instantiate>{{1}, {1001, Puppet::path}});
    const Ref<Object> mine = client.Instantiate(Puppet::path, {});

    // Each is well formed but wrong for the moment: an answer nobody asked for, a player who is
    // already here, the client itself leaving, an unknown player, an id in use, a template without
    // a view, an id from player 2's range used by player 1, the destruction of another's object,
    // and an unknown scene.
    const wire::ServerMessage lies[]{
        joined,
        wire::JoinRandomFailed{},
        wire::PlayerEntered{{1}},
        wire::PlayerLeft{2},
        wire::PlayerLeft{9},
        wire::Relayed<wire::Instantiate>{{1}, {1001, Puppet::path}},
        wire::Relayed<wire::Instantiate>{{1}, {1002, "Popup"}},
        wire::Relayed<wire::Instantiate>{{1}, {2002, Puppet::path}},
        wire::Relayed<wire::Destroy>{{1}, {2001}},
        wire::Relayed<wire::RaiseEvent>{{9}, {}},
        wire::Relayed<wire::SetScene>{{1}, {"Nowhere"}},
    };
    // The refused joins above may have been logged too, so only the difference counts.
    const int warningsBefore = app.CountLogged("[Rooms]");
    for (const wire::ServerMessage& lie : lies) tell(lie);
    server->SendTo(peer, {0xff});
    // Player 1 streams for an object that it does not control. This is ignored without a warning,
    // so the total is the eleven lies plus the one undecodable byte, twelve.
    tell(wire::Relayed<wire::Stream>{{1}, {0, {{2001, {Pack(Vec3(7), 0.0f, false)}}}}});

    EXPECT_EQ(app.CountLogged("[Rooms]") - warningsBefore, std::ssize(lies) + 1);
    EXPECT_TRUE(client.IsInRoom());
    EXPECT_EQ(client.CurrentRoom().PlayerCount(), 2);
    EXPECT_EQ(app.scene.ObjectCount(), 2u);
    EXPECT_EQ(mine->transform.Position(), Vec3(0));
}

TEST(RoomClient, AllItsObjectsShareOnePacketAtTheSetRate) {
    TestRoom room(2, AddPuppet);
    for (int bot = 0; bot < 6; ++bot) room.Client(0).InstantiateRoomObject(Puppet::path, {});
    room.Wait(1);
    // Room objects are numbered from 1, so 6 is the last of the six.
    const Puppet& copy = room.View(1, 6).object.Require<Puppet>();
    const std::size_t packetsBefore = copy.packets.size();
    const std::size_t messagesBefore = room.Server().Network().SentByListener().messages;
    room.Wait(10);
    // Two clients, each answered once a second for ten seconds.
    constexpr int pongs = 2 * 10;
    // Sixteen packets a second for ten seconds. If each object had a message of its own, the
    // server would pass on 6 * 160 = 960 messages instead of 160.
    EXPECT_NEAR(copy.packets.size() - packetsBefore, 160, 1);
    EXPECT_NEAR(room.Server().Network().SentByListener().messages - messagesBefore, 160 + pongs, 3);
}

TEST(MemoryNetwork, TheSameSeedLosesAndDelaysTheSamePackets) {
    // Builds a whole room per call, so nothing but the seed can make two runs differ.
    const auto arrivals = [](std::uint32_t seed) {
        TestRoom room(2, AddPuppet, {.latency = 0.05, .jitter = 0.05, .loss = 0.2, .seed = seed});
        room.Client(0).Instantiate(Puppet::path, {});
        room.Wait(10);
        std::vector<double> times;
        for (const StreamInfo& info : room.View(1, 1001).object.Require<Puppet>().packets) times.push_back(info.sentAt);
        return times;
    };
    EXPECT_EQ(arrivals(1), arrivals(1));
    EXPECT_NE(arrivals(1), arrivals(2));
    // A packet crosses two lossy links, to the server and on to the other client. With a fifth
    // lost on each, 160 * 0.8 * 0.8 gives about 102 arrivals.
    EXPECT_NEAR(arrivals(1).size(), 160 * 0.8 * 0.8, 20);
}

}  // namespace
