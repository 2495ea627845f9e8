/*
 * Collects an App's log in two lists, one of every line and one of errors, and steps the App in
 * fixed frames. Tests take the errors they expect out of the second list, and what is left when
 * the destructor runs fails the test.
 */
#include "support/TestApp.h"

namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

// The base is built before the member, so the parameter still holds the files when App receives
// it; only then is it moved.
TestApp::TestApp(std::uint64_t seed, std::shared_ptr<engine::MemoryFiles> memory)
    : App({.seed = seed, .virtualDate = startDate, .files = memory}), memory(std::move(memory)) {
    log.printLevel = engine::LogLevel::Silent;
    log.onLine.Add(this, [this](engine::LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        if (level >= engine::LogLevel::Error) errors.emplace_back(text);
    });
}

TestApp::~TestApp() {
    constexpr std::size_t mostShown = 10;
    errors.resize(std::min(errors.size(), mostShown));
    for (const std::string& error : errors) ADD_FAILURE() << "unexpected error line: " << error;
    // The lists die before the App base does, so the handler that writes to them must go first.
    // Its replacement captures nothing and fails the test on errors logged during the base's
    // teardown.
    log.onLine.Clear();
    log.onLine.Add(this, [](engine::LogLevel level, std::string_view text) {
        EXPECT_LT(level, engine::LogLevel::Error) << "while the App was ending: " << text;
    });
}

void TestApp::StepFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Step(seconds);
}

void TestApp::Wait(float seconds) { StepFrames(engine::RoundToInt(seconds / frameSeconds)); }

bool TestApp::WaitUntil(const std::function<bool()>& condition, float timeout) {
    const Scope scope(*this);
    // Unscaled time keeps the timeout running while timeScale is 0.
    const double end = clock.UnscaledTime() + timeout;
    while (!condition()) {
        if (clock.UnscaledTime() >= end) return false;
        Step(frameSeconds);
    }
    return true;
}

int TestApp::TakeErrors(std::string_view text) { return static_cast<int>(std::erase_if(errors, Containing(text))); }

int TestApp::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, Containing(text)));
}
