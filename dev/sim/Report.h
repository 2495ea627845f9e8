#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one simulated match came to.
struct MatchReport {
    std::uint64_t seed = 0;
    double seconds = 0;               // from the end of the countdown until the last client's result
    std::vector<std::string> heroes;  // of all its units
    std::string winner;               // the last one standing; empty when no client saw the match out
    int deathsByCombat = 0;
    int deathsByZone = 0;
    int leavers = 0;
    int warnings = 0;
    double frameMilliseconds = 0;   // of the processor's time: the mean over the frames that a client played
    double kilobytesPerSecond = 0;  // to one client, over the busiest ten seconds
    std::vector<std::string> violations;

    // Repeats are dropped, and so is whatever follows the first few.
    void AddViolation(std::string violation);
    std::string ToJson() const;
};
