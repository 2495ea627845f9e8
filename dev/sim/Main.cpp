// harena-sim: plays whole matches of the real game unseen and checks them. See docs/sim.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Match.h"
#include "apps/launch/CommandLine.h"

namespace {

constexpr int mostPlayers = 8;
constexpr int highestLevel = 14;
constexpr int longestLatency = 1000;
constexpr int greatestLoss = 50;

int Simulate(MatchOptions options, int matches) {
    bool isClean = true;
    // A seed of 7 with three matches plays 7, 8 and 9. Any one of them can be played alone by
    // giving its seed with the same other options.
    for (; matches > 0; --matches, ++options.seed) {
        const MatchReport report = Match(options).Play();
        fmt::print("{}\n", report.ToJson());
        // Output to a pipe or file is buffered, so without the flush a finished match's line could
        // be lost if a later one crashed.
        std::fflush(stdout);
        // A violation does not stop the run. The remaining matches are still played, and the exit
        // status tells whether any of them had one.
        isClean = isClean && report.violations.empty();
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // The fields' initial values serve as the defaults, since an option that is not given leaves
    // its variable as it was.
    MatchOptions options;
    int matches = 1;
    CLI::App parser("Plays whole matches of Harena unseen, and prints a line of JSON for each.", "harena-sim");
    parser.add_option("--matches", matches, "How many, with one seed after another")->check(CLI::PositiveNumber);
    parser.add_option("--seed", options.seed, "The first match's");
    parser.add_option("--players", options.players, "Clients on auto-play")->check(CLI::Range(1, mostPlayers));
    parser.add_option("--stage", options.stage, "The map; one player plays it as a story stage")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--level", options.level, "Every player's stored level, without talents or equipment")
        ->check(CLI::Range(0, highestLevel));
    parser.add_option("--latency", options.latency, "Milliseconds each way")->check(CLI::Range(0, longestLatency));
    parser.add_option("--loss", options.loss, "Percent of the packets")->check(CLI::Range(0, greatestLoss));
    parser.add_flag("--leave", options.leave, "Players quit at random moments");
    parser.add_flag("--verbose", options.verbose, "Print every client's log to stderr");
    try {
        parser.parse(argc, argv);
        return Simulate(options, matches);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "harena-sim: {}\n", error.what());
        // Exceptions thrown during a match end up here too and cut the run short. The cast tells
        // them from a mistake on the command line, so that a script can see the difference in the
        // status.
        return dynamic_cast<const CLI::ParseError*>(&error) ? CommandLine::badOptionStatus : EXIT_FAILURE;
    }
}
