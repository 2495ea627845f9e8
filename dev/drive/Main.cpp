// harena-drive: plays the real game off screen, on a virtual clock, by a script. See docs/drive.md.

#include <fstream>
#include <iostream>

#include "Driver.h"
#include "Gallery.h"
#include "KitGallery.h"
#include "Studio.h"
#include "WidgetGallery.h"
#include "apps/launch/CommandLine.h"
#include "apps/launch/Launch.h"
#include "engine/device/Window.h"

namespace {

struct DriveOptions {
    GameOptions game;
    std::uint64_t seed = 1;
    std::string scene = firstScene;
    std::string script;
};

// A fresh folder that is removed again with all in it.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "harena-drive-XXXXXX") {
        // mkdtemp replaces the X's in path itself, so from here on path holds the name of the real
        // folder.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the folder " + path);
    }
    // A copy's destructor would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

// Plays the script in a new app and returns the virtual date at which the next app starts, or
// nothing when no other is due. The script comes by reference, so the next app goes on where this
// one stopped.
std::optional<std::int64_t> RunUntilRestart(const DriveOptions& options, Script& script, std::int64_t date) {
    const auto app = CreateGame(options.game, {.seed = options.seed, .virtualDate = date});
    app->resources.AddScene("Studio", BuildStudio);
    app->resources.AddScene("Gallery", BuildGallery);
    app->resources.AddScene("Widgets", BuildWidgetGallery);
    app->resources.AddScene("Kit", BuildKitGallery);

    // A server outside keeps real time, so the game must not run ahead of it.
    Driver driver(*app, options.game.server ? Driver::Pace::RealTime : Driver::Pace::Unlimited);
    driver.Open(options.scene);
    return driver.Run(script);
}

int Drive(DriveOptions options) {
    UseOneMemoryPool();
    std::ifstream file(options.script);
    // Opening an empty name fails too, so the stream's state counts only when a script was named.
    if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
    // Lives outside the loop below, so that what one app stores is still there for the next.
    const TemporaryFolder freshData;
    if (options.game.dataFolder.empty()) options.game.dataFolder = freshData.path;

    const engine::Window window({.size = options.game.size, .offscreen = true});
    Script script = options.script.empty() ? Script{std::cin, "input"} : Script{file, options.script};
    // Each round builds and destroys a whole app, while the window, the script and the data folder
    // stay. An empty date ends the loop.
    for (std::optional date = virtualStartDate; date;) date = RunUntilRestart(options, script, *date);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    DriveOptions options;
    CommandLine commandLine("harena-drive",
                            "Plays Harena off screen by a script, one command a line:\n" + Driver::Help());
    commandLine.AddGameOptions(options.game);
    commandLine.Add("--seed", options.seed, "The seed of the game's random numbers");
    commandLine.Add("--scene", options.scene, "NAME", "The first scene; Studio is an empty stage to spawn things on");
    commandLine.Add("script", options.script, "FILE", "The script; without it, standard input");
    return commandLine.Run(argc, argv, [&] { return Drive(options); });
}
