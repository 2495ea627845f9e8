/*
 * Runs an engine instance frame by frame: Step advances the clock, then takes the scene and the
 * registered phase work through a fixed order, from receiving network data to sending it. Free
 * functions such as OnPhase reach their App through a pointer kept per thread, which Scope sets
 * for the length of a call and then restores.
 */
#include "engine/runtime/App.h"

#include <stdexcept>

namespace engine {
namespace {

// The one variable outside an App: which App is meant.
thread_local App* current = nullptr;

}  // namespace

App::App(AppConfig config)
    : clock(config.virtualDate),
      random(config.seed),
      files(config.files ? std::move(config.files) : std::make_shared<MemoryFiles>()),
      resources(std::move(config.assetFolder)) {
    MakeCurrent();
}

App::~App() {
    // Quit handlers and teardown may ask for the current App, so this one takes the place until
    // the end; another App that was current gets it back.
    App* const other = current == this ? nullptr : current;
    MakeCurrent();
    Guarded([this] { onQuit.Raise(); });
    scene.Clear();
    phases = {};
    slots.Clear();
    current = other;
}

App& App::Current() {
    if (!current) throw std::logic_error("there is no current App");
    return *current;
}

App* App::TryCurrent() { return current; }

void App::MakeCurrent() { current = this; }

App::Scope::Scope(App& app) : previous(std::exchange(current, &app)) {}

App::Scope::~Scope() { current = previous; }

void App::Step(float seconds) {
    const Scope scope(*this);
    clock.Advance(seconds);
    Run(Phase::NetworkReceive);
    input.BeginFrame();
    Run(Phase::Input);
    scene.StartPending();
    // A frame may run no physics step or several, as the clock grants them.
    while (clock.TakePhysicsStep()) {
        scene.RunPhysicsStep();
        Run(Phase::Physics);
    }
    scene.RunFrame();
    scene.scheduler.RunDelayedCalls();
    scene.scheduler.ResumeRoutines(false);
    for (const Phase phase : {Phase::Tweens, Phase::Animation, Phase::Navigation}) Run(phase);
    scene.RunLateFrame();
    for (const Phase phase : {Phase::Camera, Phase::Presentation, Phase::Draw}) Run(phase);
    scene.scheduler.ResumeRoutines(true);
    scene.DestroyPending();
    scene.LoadPending();
    Run(Phase::NetworkSend);
}

void App::Open(const std::string& sceneName) {
    const Scope scope(*this);
    scene.Load(sceneName);
    scene.LoadPending();
}

void App::Run(Phase phase) {
    // By index: a system may come into being, and add itself, while another is at work.
    const std::deque<Action>& works = phases[static_cast<int>(phase)];
    // The size is read anew each round, so work added meanwhile runs in this same pass, and
    // push_back on a deque keeps references to its elements valid.
    for (std::size_t i = 0; i < works.size(); ++i) Guarded(works[i]);
}

void OnPhase(Phase phase, Action work) { App::Current().phases[static_cast<int>(phase)].push_back(std::move(work)); }

Screen& GetScreen() { return App::Current().screen; }

}  // namespace engine
