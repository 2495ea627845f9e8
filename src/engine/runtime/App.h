#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Phase.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Slot.h"

namespace engine {

struct AppConfig {
    std::uint64_t seed = 1;
    // Seconds since 1970 at which a virtual calendar starts; without it the date is the system's.
    std::optional<std::int64_t> virtualDate;
    // Without a data folder the App keeps its files in memory.
    std::shared_ptr<Files> files;
    std::filesystem::path assetFolder = DefaultAssetFolder();
};

// One running copy of the game. Apps share nothing, so several can step side by side in one thread. Code reaches its
// App through the free functions beside each part (GetScene, GetClock, Slot...), which mean the current one.
class App {
public:
    Logger log;
    Clock clock;
    Random random;
    Input input;
    Screen screen;
    std::shared_ptr<Files> files;
    Resources resources;
    Slots slots;
    Scene scene;
    // Raised when the App ends, while its scene still stands.
    Event<> onQuit;

    // A new App is the current one.
    explicit App(AppConfig config = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // Throws when there is none.
    static App& Current();
    static App* TryCurrent();
    void MakeCurrent();

    // Makes an App the current one until the end of the block.
    class Scope {
    public:
        explicit Scope(App& app);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        App* previous;
    };

    // One frame that took so many real seconds, measured by a FramePacer or made up by a virtual clock.
    void Step(float seconds);
    // Loads a scene at once. Only between frames: it is how a program opens its first.
    void Open(const std::string& sceneName);

    // Asks whoever runs the frames to stop.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    std::uint64_t NextId() { return ++lastId; }

private:
    friend void OnPhase(Phase phase, Action work);
    void Run(Phase phase);

    std::array<std::deque<Action>, static_cast<int>(Phase::NetworkSend) + 1> phases;
    std::uint64_t lastId = 0;
    bool quitRequested = false;
};

}  // namespace engine
