/*
 * Plays one match between simulated clients and an in-process room server, in frames of virtual
 * time, and gathers what it came to in a report. A step admits or dismisses players around one
 * advance of the clients, the server and the clock, in that order. A client that goes is first
 * folded into the match's totals, and those that are left at the end follow, so the winner and the
 * death counts come from the totals alone. Arrivals, levels and leavers draw from one seeded
 * generator: another draw, or another order, changes what a seed plays.
 */
#include "Match.h"

#include <fmt/format.h>

#include "engine/runtime/Enum.h"

namespace {

constexpr int levelGroups = 3;
constexpr int levelsPerGroup = 5;
constexpr float longestArrivalGap = 0.5f;
constexpr double longestMatchmaking = 60;
constexpr double longestMatch = 360;
// News of a death may be held up by this much when packets are lost.
constexpr double longestDisagreement = 5;

// Leavers fall equally into the wait, the moments around the start, and the fight: seconds after the last arrival.
constexpr std::array<std::pair<float, float>, 3> leavingWindows{{{0, 5}, {4, 12}, {12, 150}}};
constexpr float leavingChance = 0.6f;

// The options count in milliseconds and percent, the network in seconds and fractions: a latency
// of 100 and a loss of 5 become 0.1, a jitter of 0.02, and 0.05.
engine::NetworkConditions Conditions(const MatchOptions& options) {
    constexpr double jitterShare = 0.2;
    const double latency = options.latency / 1000.0;
    return {latency, latency * jitterShare, options.loss / 100.0, static_cast<std::uint32_t>(options.seed)};
}

}  // namespace

Match::Match(const MatchOptions& options)
    : options(options), random(options.seed), server(Conditions(options)), report{.seed = options.seed} {
    lowestLevel = random.Range(0, levelGroups) * levelsPerGroup;
}

MatchReport Match::Play() {
    while (!IsOver()) {
        // The clock starts at 0, so the first limit counts from the beginning and the second from
        // the start of the fight. Giving up still leads to Conclude, which also reports the
        // clients that have no result.
        if (startTime ? time - *startTime > longestMatch : time > longestMatchmaking) {
            report.AddViolation(startTime ? "the match is not over after 6 minutes" : "the match never starts");
            break;
        }
        Step();
    }
    Conclude();
    return report;
}

bool Match::IsOver() const {
    // all_of holds for an empty list, so the match is also over once everybody has left. The count
    // of the admitted keeps that from ending it before the first arrival.
    return admitted == options.players &&
           std::ranges::all_of(seats, [](const Seat& seat) { return seat.client.hasResult; });
}

void Match::Step() {
    // The first has to have its room before the others look for one.
    const bool mayArrive = seats.empty() || seats.front().client.IsInRoom();
    if (admitted < options.players && mayArrive && time >= nextArrival) AdmitPlayer();
    if (options.leave && !isLeavingPlanned) PlanLeaving();

    for (Seat& seat : seats) {
        seat.client.Step();
        // The first client to start sets the time, and later ones leave it alone.
        if (seat.client.hasStarted && !startTime) startTime = time;
    }
    server.Step(Client::frameSeconds);
    time += Client::frameSeconds;
    CompareClients();
    MeasureTraffic();

    // Retire has to read the client before its seat is destroyed. A client with a result stays
    // until it is out of its room, while a leaver goes at its time, with a result or without.
    seats.remove_if([this](const Seat& seat) {
        const bool leaves = seat.leaveTime && time >= *seat.leaveTime;
        const bool isDone = seat.client.hasResult && !seat.client.IsInRoom();
        if (leaves) ++report.leavers;
        if (leaves || isDone) Retire(seat.client);
        return leaves || isDone;
    });
}

void Match::AdmitPlayer() {
    const ClientSetup setup{.number = ++admitted,
                            .seed = random.Bits(),
                            .level = options.level.value_or(lowestLevel + random.Range(0, levelsPerGroup)),
                            .hasLoadout = !options.level,
                            .stage = options.stage,
                            .isStory = options.stage != 0 && options.players == 1,
                            .verbose = options.verbose};
    seats.emplace_back(setup, server.Network(), report);
    nextArrival = time + random.Range(0.0f, longestArrivalGap);
}

// Once all are in. One of them stays to see the match out.
void Match::PlanLeaving() {
    // The seats hold just those who are there now, hence the check that all have been admitted.
    // Until both hold, Step tries again.
    if (admitted < options.players || !std::ranges::all_of(seats, &Client::IsInRoom, &Seat::client)) return;
    isLeavingPlanned = true;
    const int stayer = random.Range(1, options.players + 1);
    for (Seat& seat : seats) {
        if (seat.client.number == stayer || random.Value() >= leavingChance) continue;
        const auto [from, to] = random.Pick(leavingWindows);
        // Planned at 3 seconds, the window from 4 to 12 gives a time between 7 and 15.
        seat.leaveTime = time + random.Range(from, to);
    }
}

void Match::MeasureTraffic() {
    constexpr double window = 10;                        // seconds
    constexpr std::size_t headerBytes = 20 + 8 + 4 + 8;  // IP, UDP and ENet's two, were each message sent alone
    // Windows do not overlap, and an unfinished one is not counted. With 4 players, 400,000 bytes
    // in 10 seconds make 10 kilobytes per second for one.
    if (time < windowStart + window) return;
    const engine::MemoryNetwork::Traffic sent = server.Network().SentByListener();
    const std::size_t total = sent.bytes + sent.messages * headerBytes;
    const auto bytes = static_cast<double>(total - std::exchange(bytesSent, total));
    report.kilobytesPerSecond = std::max(report.kilobytesPerSecond, bytes / options.players / window / 1000);
    windowStart = time;
}

void Match::CompareClients() {
    for (const Seat& one : seats) {
        for (const Seat& other : seats) {
            const Client& witness = one.client;
            const Client& client = other.client;
            if (witness.deaths.empty() || !witness.IsInRoom() || !client.IsInRoom()) continue;
            for (const auto& [unit, death] : witness.deaths) {
                // A death at 20 on the witness's clock is let pass at 24 and reported from 25 on.
                // A client compared with itself has the unit in its own list, so it reports
                // nothing.
                if (witness.Time() - death.time < longestDisagreement || client.deaths.contains(unit)) continue;
                report.AddViolation(fmt::format("client {} never hears that unit {} died", client.number, unit));
            }
        }
    }
}

void Match::Retire(const Client& client) {
    if (client.hasStarted) {
        if (roster.empty()) roster = client.roster;
        if (roster != client.roster)
            report.AddViolation(fmt::format("client {} starts with other units", client.number));
    }
    // insert keeps an entry that is already there, so a unit that several clients saw die counts
    // once, as the first of them to retire told it.
    deaths.insert(client.deaths.begin(), client.deaths.end());
    if (client.hasWon) ++victories;
    playedSeconds += client.playedSeconds;
    playedFrames += client.playedFrames;
}

void Match::Conclude() {
    for (const Seat& seat : seats) {
        Retire(seat.client);
        if (!seat.client.hasResult)
            report.AddViolation(fmt::format("client {} never gets a result", seat.client.number));
    }
    seats.clear();
    if (victories > 1) report.AddViolation(fmt::format("{} clients win", victories));
    // Of 4 units 3 must be dead for a win: with 2 deaths, 2 + 1 < 4 is reported.
    if (victories > 0 && deaths.size() + 1 < roster.size()) report.AddViolation("a client wins while others live");

    for (const auto& [unit, type] : roster) {
        report.heroes.push_back(engine::EnumName(type));
        if (deaths.size() + 1 == roster.size() && !deaths.contains(unit)) report.winner = engine::EnumName(type);
    }
    for (const auto& [unit, death] : deaths) ++(death.byCombat ? report.deathsByCombat : report.deathsByZone);
    // A match that never started lasts 0 seconds.
    report.seconds = time - startTime.value_or(time);
    report.frameMilliseconds = playedFrames > 0 ? playedSeconds * 1000 / playedFrames : 0;
}
