#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

// An analytics service: named events with named parameters, and facts about the user.
class AnalyticsProvider {
public:
    // Takes what is missing, or an empty text when all is available.
    using CheckCallback = std::function<void(const std::string& problem)>;

    virtual ~AnalyticsProvider() = default;

    // Answers in a later frame.
    virtual void CheckDependencies(CheckCallback callback) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

// The one installed with SetSlot<AnalyticsProvider>, or else the local stand-in.
AnalyticsProvider& GetAnalyticsProvider();

}  // namespace engine
