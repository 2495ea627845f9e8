/*
 * Collects a match's violations, and writes the finished report as a single line of JSON.
 */
#include "Report.h"

#include <nlohmann/json.hpp>

#include "core/Search.h"

namespace {

constexpr std::size_t mostViolations = 8;

// The steps are the parts of one unit: 12.34 with 10 steps becomes 123 / 10 = 12.3.
double Rounded(double value, double steps) { return std::round(value * steps) / steps; }

}  // namespace

void MatchReport::AddViolation(std::string violation) {
    if (violations.size() < mostViolations && !Contains(violations, violation))
        violations.push_back(std::move(violation));
}

std::string MatchReport::ToJson() const {
    using Json = nlohmann::ordered_json;
    // ordered_json keeps the keys in this order, where the plain type would sort them by name.
    const Json line{{"seed", seed},
                    {"seconds", Rounded(seconds, 10)},
                    {"winner", winner.empty() ? Json() : Json(winner)},
                    {"deaths_by_combat", deathsByCombat},
                    {"deaths_by_zone", deathsByZone},
                    {"frame_ms", Rounded(frameMilliseconds, 1000)},
                    {"kb_per_second", Rounded(kilobytesPerSecond, 10)},
                    {"leavers", leavers},
                    {"warnings", warnings},
                    {"heroes", heroes},
                    {"violations", violations}};
    // An indent of -1 keeps it all on one line. Invalid UTF-8 in a text is replaced, where the
    // default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}
