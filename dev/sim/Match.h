#pragma once

#include <list>
#include <optional>

#include "Client.h"
#include "engine/rooms/server/EmbeddedServer.h"

struct MatchOptions {
    std::uint64_t seed = 1;
    int players = 1;
    int stage = 0;
    std::optional<int> level;  // otherwise each player's is drawn from one level group
    int latency = 0;           // milliseconds, each way
    int loss = 0;              // percent
    bool leave = false;
    bool verbose = false;
};

// Several clients and a room server on one virtual clock. It reports where the clients disagree.
class Match {
public:
    explicit Match(const MatchOptions& options);

    // Until every client that is still there has its result.
    MatchReport Play();

private:
    struct Seat {
        Seat(const ClientSetup& setup, engine::MemoryNetwork& network, MatchReport& report)
            : client(setup, network, report) {}

        Client client;
        std::optional<double> leaveTime;
    };

    void Step();
    void AdmitPlayer();
    void PlanLeaving();
    void Retire(const Client& client);
    void CompareClients();
    void MeasureTraffic();
    bool IsOver() const;
    void Conclude();

    const MatchOptions options;
    engine::Random random;
    engine::EmbeddedServer server;
    MatchReport report;
    std::list<Seat> seats;

    int lowestLevel = 0;
    int admitted = 0;
    double time = 0;
    double windowStart = 0;     // of the traffic's measurement
    std::size_t bytesSent = 0;  // by then
    double nextArrival = 0;
    bool isLeavingPlanned = false;
    std::optional<double> startTime;

    // Gathered from the clients as they go.
    std::map<engine::ViewId, UnitType> roster;
    std::map<engine::ViewId, Client::Death> deaths;
    int victories = 0;
    double playedSeconds = 0;
    int playedFrames = 0;
};
