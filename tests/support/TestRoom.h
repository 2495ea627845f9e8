#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/rooms/client/NetworkView.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/rooms/server/EmbeddedServer.h"
#include "support/TestApp.h"

// Several Apps and one room server, stepped side by side on a network in memory:
//     TestRoom room(2, [](TestApp& app) { content::RegisterUnits(app.resources); });
//     const int id = room.Client(0).Instantiate("Units/Samnite", {})->Require<engine::NetworkView>().ViewID();
//     room.Wait(0.1f);
//     EXPECT_FALSE(room.View(1, id).IsMine());
// Whatever takes an index makes that App the current one, which is what its objects need to be used.
class TestRoom {
public:
    // Runs for each new App, as the current one: registers resources, opens a scene.
    using Prepare = std::function<void(TestApp&)>;

    // That many players join one room, which keeps a leaver's objects. The first is its master.
    explicit TestRoom(int players = 0, Prepare prepare = {}, const engine::NetworkConditions& conditions = {});
    virtual ~TestRoom() = default;

    // A new App whose client is pointed at the server but not connected. Its seed is its index plus one.
    TestApp& AddApp();
    // A new App, stepped with the others until it is connected. Throws if it gets no further.
    TestApp& AddConnected();
    // The same, until it is in the room and all know of it.
    TestApp& AddPlayer();
    // Ends an App as if its window were closed. The others keep their indices.
    void Remove(int index) { apps.at(index).reset(); }

    int Size() const { return static_cast<int>(apps.size()); }
    bool Has(int index) const { return apps.at(index) != nullptr; }
    TestApp& operator[](int index);
    engine::RoomClient& Client(int index);
    // Throws if that App does not know the view.
    engine::NetworkView& View(int index, engine::ViewId view);

    // Each frame steps every App in order, then the server.
    void StepFrames(int count = 1);
    void Wait(float seconds);
    // Steps until the condition holds; false when the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeout = 10);

    engine::EmbeddedServer& Server() { return *server; }

protected:
    virtual void PointAtServer(engine::RoomClient& client);
    virtual void StepServer(float seconds);

    std::unique_ptr<engine::EmbeddedServer> server;

private:
    void Await(const std::function<bool()>& condition);

    Prepare prepare;
    std::vector<std::unique_ptr<TestApp>> apps;
};
