#pragma once

#include <optional>
#include <vector>

#include "support/TestRoom.h"
#include "ui/panels/PanelType.h"
#include "units/DynamicUnit.h"

struct MatchSetup {
    int players = 1;
    UnitType hero = UnitType::Samnite;  // every player's
    std::optional<int> storyStage{};    // played offline, by one player
    engine::NetworkConditions conditions{};
    bool botsThink = false;  // otherwise they stand still
    // Runs for each new App before it sets out: the place to change its save or its NetworkManager.
    TestRoom::Prepare prepare{};
};

// The whole game with all its content, in the real battle scene:
//     TestMatch match({.players = 2});    // returns as the countdown ends
//     match.Kill(match.Bots(0).front(), match.HeroId(1));
//     EXPECT_EQ(match.Hero(1).killCount, 1);
// With `.players = 0` nothing has happened yet: call Join and Begin, and do as you like in between. Whatever takes a
// client makes its App the current one.
class TestMatch : public TestRoom {
public:
    static constexpr float startTimeOut = 8;

    explicit TestMatch(MatchSetup setup = {});

    // A new App that has pressed the battle button. Returns its index.
    int SetOut();
    // The same, stepped until its hero is in a room.
    int Join();
    // Steps until the countdown has ended for every client that is in a room. Throws if it never does.
    void Begin();

    DynamicUnit& Hero(int client = 0);
    engine::ViewId HeroId(int client = 0) { return Hero(client).ViewID(); }
    DynamicUnit& Unit(engine::ViewId id, int client = 0);
    // As that client knows them: every unit of the match, and the living bots.
    std::vector<engine::ViewId> Units(int client = 0);
    std::vector<engine::ViewId> Bots(int client = 0);

    // One overwhelming hit, from the killer's client; without a killer, from the victim's. Steps until it is known.
    void Kill(engine::ViewId victim, std::optional<engine::ViewId> killer = {});
    // Whether the screen or popup is up on that client.
    bool Shows(int client, PanelType panel);

private:
    void StepServer(float seconds) override;
    std::vector<int> ClientsInRoom();
    int ControllerOf(engine::ViewId id);

    MatchSetup setup;
};
