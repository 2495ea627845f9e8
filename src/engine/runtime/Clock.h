#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// An App's time, in seconds. Game time follows the time scale; unscaled time does not.
class Clock {
public:
    static constexpr float physicsStep = 0.02f;
    // A longer frame counts as this long in game time, so that a stall does not skip the action.
    static constexpr float longestFrame = 1.0f / 3;

    float timeScale = 1;
    int targetFrameRate = 60;

    // With a start date (seconds since 1970) the calendar is virtual too, and advances with the frames.
    explicit Clock(std::optional<std::int64_t> virtualDate = {}) : virtualDate(virtualDate) {}

    // The game time of this frame; inside a physics step, that step's.
    float Delta() const { return inPhysicsStep ? physicsStep : delta; }
    float UnscaledDelta() const { return unscaledDelta; }
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    std::int64_t Frame() const { return frame; }
    // How far game time has run beyond the latest physics step.
    float PhysicsLag() const { return static_cast<float>(physicsDebt); }

    // Wall-clock seconds since 1970, UTC.
    std::int64_t Date() const;
    // Seconds that local time is ahead of UTC; 0 on a virtual calendar.
    int UtcOffset() const;
    // Makes the calendar virtual, reading this date now.
    void SetDate(std::int64_t date) { virtualDate = date - static_cast<std::int64_t>(unscaledTime); }

private:
    friend class App;
    void Advance(float seconds);
    bool TakePhysicsStep();

    std::optional<std::int64_t> virtualDate;
    double time = 0;
    double unscaledTime = 0;
    double physicsDebt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
};

// The current App's clock and its most used readings.
Clock& GetClock();
inline float DeltaTime() { return GetClock().Delta(); }
inline float UnscaledDeltaTime() { return GetClock().UnscaledDelta(); }
inline float GameTime() { return static_cast<float>(GetClock().Time()); }

// Holds a real-time loop to a frame rate by sleeping.
class FramePacer {
public:
    // Sleeps out the rest of the frame, and returns the seconds since the last call. 0 means no cap.
    float Wait(int frameRate);

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point last = Steady::now();
    Steady::time_point due = last;
};

}  // namespace engine
