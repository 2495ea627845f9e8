#pragma once

#include <map>
#include <memory>

#include "Report.h"
#include "core/GameTypes.h"
#include "engine/rooms/link/MemoryNetwork.h"
#include "engine/rooms/wire/RoomTypes.h"
#include "engine/runtime/App.h"

class DynamicUnit;
struct Hit;

struct ClientSetup {
    int number = 0;
    std::uint64_t seed = 1;
    int level = 0;
    bool hasLoadout = true;  // random talents and equipment
    int stage = 0;
    bool isStory = false;
    bool verbose = false;
};

// One copy of the game with a random hero on auto-play. It reports whatever is wrong that it can see by itself.
class Client {
public:
    static constexpr float frameSeconds = 0.02f;

    struct Death {
        double time = 0;  // on this client's unscaled clock
        bool byCombat = false;
    };

    const int number;
    std::map<engine::ViewId, UnitType> roster;  // as the countdown ended
    std::map<engine::ViewId, Death> deaths;     // those that it heard of in the room
    bool hasStarted = false;                    // the countdown is over
    bool hasResult = false;                     // its popup is up
    bool hasWon = false;
    double playedSeconds = 0;  // the processor's time for the frames between start and end
    int playedFrames = 0;

    // It sets out for a match at once.
    Client(const ClientSetup& setup, engine::MemoryNetwork& network, MatchReport& report);
    ~Client();

    void Step();
    double Time() const { return app->clock.UnscaledTime(); }
    bool IsInRoom() const;

private:
    void Violate(std::string_view what);
    void HandleLine(engine::LogLevel level, std::string_view text, bool verbose);
    void HandleSceneLoaded();
    void HandleStart();
    void HandleDeath(const Hit& hit);
    void Inspect();
    void InspectPlace(const DynamicUnit& unit);
    void InspectFreedom(const DynamicUnit& unit);

    MatchReport& report;
    std::map<engine::ViewId, double> lastFreeTime;  // when each unit could last move or attack, in game time
    std::unique_ptr<engine::App> app;
};
