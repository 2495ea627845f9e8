/*
 * Steps a list of TestApps and one embedded room server in lockstep. Adding a player builds an
 * App, points its client at the server, connects it and has it join or create a room, while
 * everyone keeps stepping. A removed App leaves an empty slot, which keeps the other indices valid
 * and which the loops skip.
 */
#include "support/TestRoom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace engine;

namespace {

constexpr float streamRate = 16;

// Rounds to the nearest frame, so that float error in the division cannot drop one: 0.1 seconds
// are 5 frames.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / TestApp::frameSeconds)); }

}  // namespace

TestRoom::TestRoom(int players, Prepare prepare, const NetworkConditions& conditions)
    : server(std::make_unique<EmbeddedServer>(conditions)), prepare(std::move(prepare)) {
    for (int count = 0; count < players; ++count) AddPlayer();
}

// The new App is the current one here, so GetRoomClient gives its client and not that of an
// earlier App.
TestApp& TestRoom::AddApp() {
    TestApp& app = *apps.emplace_back(std::make_unique<TestApp>(apps.size() + 1));
    GetRoomClient().streamRate = streamRate;
    PointAtServer(GetRoomClient());
    if (prepare) prepare(app);
    return app;
}

TestApp& TestRoom::AddConnected() {
    TestApp& app = AddApp();
    RoomClient& client = GetRoomClient();
    client.Connect();
    Await([&] { return client.IsConnectedAndReady(); });
    return app;
}

TestApp& TestRoom::AddPlayer() {
    TestApp& app = AddConnected();
    RoomClient& client = GetRoomClient();
    client.JoinRandomRoom();
    Await([&] { return client.State() != ClientState::JoiningRoom; });
    // The attempt to join has ended either way by now. Being in no room means that none took this
    // client, as happens to the first player, so it creates one.
    if (!client.IsInRoom()) client.CreateRoom({.keepsLeaversObjects = true});

    // Removed Apps and those in a room of another name have nothing to hear and do not hold up the
    // wait.
    const auto hasHeard = [&](const std::unique_ptr<TestApp>& other) {
        if (!other) return true;
        const RoomInfo& room = other->slots.Find<RoomClient>()->CurrentRoom();
        return room.name != client.CurrentRoom().name || room.HasPlayer(client.LocalPlayer());
    };
    Await([&] { return client.IsInRoom() && std::ranges::all_of(apps, hasHeard); });
    return app;
}

TestApp& TestRoom::operator[](int index) {
    if (!apps.at(index)) throw std::logic_error("that App has been removed");
    apps[index]->MakeCurrent();
    return *apps[index];
}

RoomClient& TestRoom::Client(int index) { return *(*this)[index].slots.Find<RoomClient>(); }

NetworkView& TestRoom::View(int index, ViewId view) { return *Ref<NetworkView>(Client(index).FindView(view)); }

void TestRoom::StepFrames(int count) {
    for (; count > 0; --count) {
        for (const auto& app : apps) {
            if (app) app->Step(TestApp::frameSeconds);
        }
        StepServer(TestApp::frameSeconds);
    }
}

void TestRoom::Wait(float seconds) { StepFrames(FramesIn(seconds)); }

bool TestRoom::WaitUntil(const std::function<bool()>& condition, float timeout) {
    // Counts frames, not clock time. The default 10 seconds give 500 steps and 501 checks, the
    // last one after the final step; a timeout of 0 still checks once.
    for (int left = FramesIn(timeout); !condition(); --left) {
        if (left == 0) return false;
        StepFrames();
    }
    return true;
}

void TestRoom::PointAtServer(RoomClient& client) {
    // The server is looked up at each dial, so it has to outlive the Apps. It does: apps is
    // declared after server and is therefore destroyed first.
    client.UseServer([this] { return server->Network().Dial(); });
}

void TestRoom::StepServer(float seconds) { server->Step(seconds); }

void TestRoom::Await(const std::function<bool()>& condition) {
    if (!WaitUntil(condition)) throw std::runtime_error("the server did not let the App in");
}
