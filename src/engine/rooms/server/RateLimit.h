#pragma once

#include <algorithm>

namespace engine {

// A budget that refills at a steady rate and can be saved up for a few seconds, for the burst that follows a stall.
class RateLimit {
public:
    static constexpr double burstSeconds = 4;

    explicit RateLimit(double perSecond) : perSecond(perSecond), budget(perSecond * burstSeconds) {}

    // False once more has been spent than the rate allows.
    [[nodiscard]] bool Spend(double amount, double now) {
        budget = std::min(budget + (now - lastSpent) * perSecond, perSecond * burstSeconds) - amount;
        lastSpent = now;
        return budget >= 0;
    }

private:
    double perSecond;
    double budget;
    double lastSpent = 0;
};

}  // namespace engine
