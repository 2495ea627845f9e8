// harena-load: starts harena-server on loopback, fills rooms that stream, and prints how it coped as JSON.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <future>
#include <thread>

#include "Crowd.h"
#include "process/ServerProcess.h"

namespace {

constexpr int badOptionStatus = 2;
constexpr int maxRooms = 500;
constexpr int maxSeconds = 600;
constexpr int roomsPerCrowd = 84;

// Runs the work for all crowds at once, each on its own thread.
template <class Work>
auto StartAll(std::vector<Crowd>& crowds, Work work) {
    std::vector<std::future<std::invoke_result_t<Work, Crowd&>>> results;
    results.reserve(crowds.size());
    // std::ref is needed because std::async copies its arguments, and a Crowd owns its link and
    // cannot be copied. If one result throws on get, the destructors of the other futures still
    // wait for their threads, so none outlives the crowds.
    for (Crowd& crowd : crowds) results.push_back(std::async(std::launch::async, work, std::ref(crowd)));
    return results;
}

double PercentileMilliseconds(std::vector<float>& delays, double fraction) {
    if (delays.empty()) return 0;
    // The rank is rounded down: for 100 delays and a fraction of 0.99 it is index 98. nth_element
    // puts the right value there without a full sort, but reorders the caller's vector.
    const auto rank = delays.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(delays.size() - 1));
    std::ranges::nth_element(delays, rank);
    return *rank * 1000;
}

void Measure(int rooms, double seconds) {
    std::vector<std::string> serverOptions;
    if (rooms > 0) {
        // All players come from the same loopback address, so the limit per address has to be
        // raised along with the total.
        const std::string players = std::to_string(rooms * Crowd::roomSize);
        serverOptions = {"--max-players", players, "--max-per-address", players};
    }
    ServerProcess server(serverOptions);
    if (!server.IsListening()) throw std::runtime_error("the server did not start: " + server.Output());

    std::vector<Crowd> crowds;
    // 250 rooms make three crowds, of 84, 84 and 82 rooms, starting at 0, 84 and 168. All are
    // built before any thread starts, because a growing vector may move the crowds that the
    // threads refer to.
    for (int first = 0; first < rooms; first += roomsPerCrowd) {
        crowds.emplace_back(server.Address(), first, std::min(roomsPerCrowd, rooms - first));
    }
    for (auto& filled : StartAll(crowds, [](Crowd& crowd) { crowd.FillRooms(); })) filled.get();

    const double cpuBefore = server.CpuSeconds();
    auto tallies = StartAll(crowds, [seconds](Crowd& crowd) { return crowd.Stream(seconds); });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // The processor time is sampled around the streaming alone, without the filling or the wait
    // for stragglers. 5 seconds of it over a run of 10 gives 0.5 cores.
    const double cores = (server.CpuSeconds() - cpuBefore) / seconds;

    Crowd::Tally total;
    for (auto& pending : tallies) {
        const Crowd::Tally tally = pending.get();
        total.expected += tally.expected;
        total.delays.insert(total.delays.end(), tally.delays.begin(), tally.delays.end());
    }
    // Without rooms nothing is expected, and 1 stands in for a division of zero by zero.
    const double delivered =
        total.expected == 0 ? 1 : static_cast<double>(total.delays.size()) / static_cast<double>(total.expected);
    fmt::print(R"({{"rooms": {}, "messages": {}, "delivered": {:.5f}, "p50_ms": {:.1f}, "p99_ms": {:.1f}, )"
               R"("server_cpu": {:.3f}, "server_rss_mib": {:.1f}}})"
               "\n",
               rooms, total.expected, delivered, PercentileMilliseconds(total.delays, 0.5),
               PercentileMilliseconds(total.delays, 0.99), cores, server.PeakMemoryMiB());
}

}  // namespace

int main(int argc, char** argv) {
    int rooms = 250;
    double seconds = 10;
    CLI::App options("Measures harena-server under load.", "harena-load");
    options.option_defaults()->always_capture_default();
    options.add_option("--rooms", rooms, "Rooms of 8; 0 measures an idle server")->check(CLI::Range(0, maxRooms));
    options.add_option("--seconds", seconds, "How long they stream")->check(CLI::Range(1, maxSeconds));
    try {
        options.parse(argc, argv);
        Measure(rooms, seconds);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // A request for help also arrives as an exception. Success is itself a ParseError, so it
        // has to be caught before the general handler, which would give it the status of a bad
        // option.
        return options.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "harena-load: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? badOptionStatus : EXIT_FAILURE;
    }
}
