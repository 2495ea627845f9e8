// harena: the game in a window.

#include <random>

#include "apps/launch/CommandLine.h"
#include "apps/launch/Launch.h"
#include "content/Content.h"
#include "engine/device/Display.h"
#include "engine/device/SoundOutput.h"
#include "engine/device/Window.h"
#include "engine/localization/Localization.h"

namespace {

int Play(GameOptions options) {
    UseOneMemoryPool();
    // This has to come before CreateGame, which puts the files on disk only if the folder is not
    // empty.
    if (options.dataFolder.empty()) options.dataFolder = engine::UserDataFolder("harena");
    options.settings.showLog = options.verbose;
    // Locals are destroyed in reverse, so the sound and the display go before the app, and the
    // window goes last.
    engine::Window window({.title = "Harena", .size = options.size, .fullscreen = options.fullscreen});
    const std::unique_ptr<engine::App> app = CreateGame(options, {.seed = std::random_device()()});
    // A language from the command line has already been set by CreateGame and must not be
    // overridden here.
    if (options.language.empty()) engine::Localization::Get().FollowLocale(engine::SystemLocale());
    content::LoadAllData();
    engine::Display display(*app);
    engine::SoundOutput sound;

    window.PumpEvents(*app);
    app->Open(firstScene);
    engine::FramePacer pacer;
    while (!app->IsQuitRequested()) {
        const float seconds = pacer.Wait(app->clock.targetFrameRate);
        window.PumpEvents(*app);
        // A minimized game plays on, since its match does.
        const bool visible = !window.IsMinimized();
        // Visibility is read once a pass, so that drawing and presenting agree. The frame shows
        // the state before this pass's Step.
        if (visible) display.DrawNextFrame();
        app->Step(seconds);
        sound.Update();
        if (visible) window.Present();
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    CommandLine commandLine("harena", "Harena: a hero battle royale in sun-baked ruins.");
    commandLine.AddGameOptions(options);
    // The options are captured by reference because Run fills them in after this lambda is made.
    return commandLine.Run(argc, argv, [&] { return Play(options); });
}
