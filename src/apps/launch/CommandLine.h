#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "apps/launch/GameOptions.h"

namespace CLI {
class App;
}

// A program's options, and the way in which all of the game's programs start and fail.
class CommandLine {
public:
    static constexpr int badOptionStatus = 2;

    // It knows --help and --version from the start.
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    // Each value must outlive Run. A name without dashes is a positional argument.
    void AddGameOptions(GameOptions& options);
    void Add(const std::string& name, std::string& value, const std::string& valueName, const std::string& help);
    void Add(const std::string& name, std::uint64_t& value, const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    // Reads the arguments, runs the program and returns its exit status. A bad option, or anything that the program
    // throws, becomes one line on stderr.
    int Run(int argc, const char* const* argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> parser;
};
