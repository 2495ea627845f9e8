#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/App.h"

// An App on a virtual clock, with its files in memory. The test fails on any error line that it did not take.
class TestApp : public engine::App {
public:
    static constexpr float frameSeconds = 0.02f;
    static constexpr std::int64_t startDate = 1'700'000'000;

    // Give two Apps the same files to play a restart.
    explicit TestApp(std::uint64_t seed = 1,
                     std::shared_ptr<engine::MemoryFiles> memory = std::make_shared<engine::MemoryFiles>());
    ~TestApp();

    const std::shared_ptr<engine::MemoryFiles> memory;

    void StepFrames(int count = 1, float seconds = frameSeconds);
    void Wait(float seconds);
    // Steps until the condition holds; false when the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeout = 10);

    // Removes the error and exception lines that contain the text, and counts them.
    int TakeErrors(std::string_view text);
    // How many lines of any level have contained the text.
    int CountLogged(std::string_view text) const;

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};
