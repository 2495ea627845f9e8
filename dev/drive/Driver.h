#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "Arguments.h"
#include "engine/device/Display.h"
#include "engine/runtime/App.h"

// A script, and how far it has been carried out.
struct Script {
    std::istream& lines;
    std::string name;  // for messages
    int linesRead = 0;
};

// Carries out a script on an App. A command that fails, or an error in the game's log, throws std::runtime_error.
class Driver final : public engine::Tracked {
public:
    enum class Pace { Unlimited, RealTime };

    Driver(engine::App& app, Pace pace);

    // One line for each command.
    static std::string Help();

    void Open(const std::string& sceneName);
    // To its end, or to a restart: that gives the date on which a new App is to go on with it.
    std::optional<std::int64_t> Run(Script& script);

private:
    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::string_view help;
        void (Driver::*run)(Arguments&);
    };

    static std::span<const Command> Commands();

    void Wait(Arguments& arguments);
    void Until(Arguments& arguments);
    void Absent(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Hold(Arguments& arguments);
    void Release(Arguments& arguments);
    void Key(Arguments& arguments);
    void Type(Arguments& arguments);
    void Shot(Arguments& arguments);
    void Ui(Arguments& arguments);
    void Sound(Arguments& arguments);
    void Stats(Arguments& arguments);
    void Spawn(Arguments& arguments);
    void Look(Arguments& arguments);
    void Restart(Arguments& arguments);

    void Execute(std::string_view line);
    float FrameSeconds() const;
    void Step();
    void StepFor(float seconds);
    void StepUntil(const std::function<bool()>& condition, float timeout, const std::string& failure);
    void Slide(int finger, engine::Vec2 from, engine::Vec2 to, float seconds);
    engine::Vec2 Point(Arguments& arguments) const;
    engine::Vec2 Target(Arguments& arguments) const;

    engine::App& app;
    engine::Display display;
    std::optional<engine::FramePacer> pacer;
    std::vector<engine::Vec2> heldFingers;
    std::string firstError;
    std::optional<std::int64_t> restartDate;
};
