/*
 * Turns each frame's real seconds into game time and pays game time out in fixed physics steps.
 * Advance adds to physicsDebt once a frame; TakePhysicsStep takes one step off per call, and the
 * call that returns false also puts Delta back to the frame's own value.
 */
#include "engine/runtime/Clock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/runtime/App.h"

namespace engine {

std::int64_t Clock::Date() const {
    return virtualDate ? *virtualDate + static_cast<std::int64_t>(unscaledTime) : std::time(nullptr);
}

int Clock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return virtualDate || !localtime_r(&now, &local) ? 0 : static_cast<int>(local.tm_gmtoff);
}

void Clock::Advance(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    unscaledTime += seconds;
    // A 0.5 s frame at time scale 2 gives min(0.5, 1/3) * 2, about 0.67 s. A negative scale counts
    // as 0.
    delta = std::min(seconds, longestFrame) * std::max(timeScale, 0.0f);
    time += delta;
    physicsDebt += delta;
}

bool Clock::TakePhysicsStep() {
    inPhysicsStep = physicsDebt >= physicsStep;
    if (inPhysicsStep) physicsDebt -= physicsStep;
    return inPhysicsStep;
}

Clock& GetClock() { return App::Current().clock; }

float FramePacer::Wait(int frameRate) {
    if (frameRate > 0) {
        // Counted from when the last frame was due, so that oversleeping does not lower the rate.
        due = std::max(due + std::chrono::nanoseconds(std::nano::den / frameRate), Steady::now());
        std::this_thread::sleep_until(due);
    }
    const Steady::time_point now = Steady::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

}  // namespace engine
