// harena-server: the room server on a UDP port. See docs/hosting.md.

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "Version.h"
#include "engine/rooms/link/UdpLink.h"
#include "engine/rooms/server/RoomServer.h"
#include "engine/rooms/wire/Limits.h"

namespace {

constexpr int badOptionStatus = 2;

// Connections beyond the limits, so that those who are turned away can be told why.
constexpr int spareConnections = 16;

// What comes in during the pause is handled in one go, which shares datagrams and saves system calls.
constexpr timespec pauseBetweenUpdates{.tv_sec = 0, .tv_nsec = 1'000'000};
// Seconds. With clients the server updates some 48 times a second even when nothing comes in, the
// pause included; without them about 4 times. The longer wait is also about the longest that an
// empty server takes to notice a stop signal.
constexpr double longestWaitWithClients = 0.02;
constexpr double longestWaitWhenEmpty = 0.25;

void Log(const std::string& line) {
    const std::string stamped = fmt::format("{:%F %T} {}\n", fmt::gmtime(std::time(nullptr)), line);
    // A log that cannot be written is no reason to end the matches.
    std::fputs(stamped.c_str(), stdout);
    // Into a pipe or a file stdout is buffered in blocks, and lines would otherwise show up late.
    std::fflush(stdout);
}

void DescribeOptions(CLI::App& options, engine::ServerAddress& address, engine::ServerSettings& settings) {
    // The upper bound leaves room for the spare connections that main adds, so the sum stays
    // within maxConnections. The empty description keeps the range out of the help.
    const auto playerRange = CLI::Range(1, engine::UdpLink::maxConnections - spareConnections).description("");
    const auto checkName = [](const std::string& name) {
        // An empty text means that the value is valid; any other is the error message. The limit
        // counts bytes, so a name with accented letters in UTF-8 may have fewer characters.
        return name.size() > engine::wire::maxNameBytes ? "the name is too long" : "";
    };
    // This applies to options added after it, so it must come first. It makes the help show the
    // current values as defaults.
    options.option_defaults()->always_capture_default();
    options.add_option("--listen", address.host, "The IPv4 address to listen on")->type_name("ADDRESS");
    options.add_option("--port", address.port, "The UDP port; 0 picks a free one")->type_name("N");
    options.add_option("--max-players", settings.maxPlayers, "The most players at once")
        ->type_name("N")
        ->check(playerRange);
    options.add_option("--max-per-address", settings.maxPerAddress, "The most from one address")
        ->type_name("N")
        ->check(playerRange);
    options.add_option("--region", settings.region, "The name told to clients")->type_name("NAME")->check(checkName);
    options.set_version_flag("--version", fmt::format("harena-server {}", harenaVersion));
}

// The stop signals are not handled but collected by the main loop.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A blocked signal stays pending until sigtimedwait takes it. Unblocked, it would end the
    // process at once, without Shutdown. Threads started later inherit the mask.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a closed pipe then fails with an error, where the signal would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    return signals;
}

void Serve(engine::UdpLink& link, const engine::ServerSettings& settings) {
    const sigset_t stopSignals = BlockStopSignals();
    engine::RoomServer server(link, settings);
    Log(fmt::format("listening on {}", link.LocalAddress().ToString()));
    // It returns the signal's number once one is pending, and -1 when the pause runs out, so this
    // is both the pause and the test for stopping.
    while (sigtimedwait(&stopSignals, nullptr, &pauseBetweenUpdates) < 0) {
        link.Wait(server.ClientCount() > 0 ? longestWaitWithClients : longestWaitWhenEmpty);
        server.Update();
    }
    // The link belongs to main and outlives the server, so it is still there for this.
    server.Shutdown();
    Log("stopped");
}

}  // namespace

int main(int argc, char** argv) {
    engine::ServerAddress address{.host = "0.0.0.0"};
    engine::ServerSettings settings{.log = Log};
    CLI::App options("Hosts online matches of Harena.", "harena-server");
    DescribeOptions(options, address, settings);
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "harena-server: {}\n", error.what());
        return badOptionStatus;
    }

    // Declared outside the try, so that the link outlives it and Serve stays out of it: an error
    // while serving is not reported as a failure to listen.
    std::unique_ptr<engine::UdpLink> link;
    try {
        // With 100 players allowed the link takes 116 connections.
        link = engine::UdpLink::Listen(address, settings.maxPlayers + spareConnections,
                                       settings.maxPerAddress + spareConnections);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "harena-server: cannot listen on {}: {}\n", address.ToString(), error.what());
        return EXIT_FAILURE;
    }
    Serve(*link, settings);
    return EXIT_SUCCESS;
}
