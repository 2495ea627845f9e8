#pragma once

#include <cstddef>
#include <map>
#include <optional>

#include "engine/providers/AnalyticsProvider.h"

namespace engine {

// Stands in for an analytics service: one JSON line an event in the data folder, and nothing leaves the machine.
// A full file becomes the previous one, so the two never take more than twice the limit.
class LocalAnalytics final : public AnalyticsProvider {
public:
    static constexpr char fileName[] = "analytics.jsonl";
    static constexpr char previousFileName[] = "analytics.previous.jsonl";
    static constexpr std::size_t fileLimit = 128 * 1024;

    LocalAnalytics();

    void CheckDependencies(CheckCallback callback) override { checks.push_back(std::move(callback)); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void SetUserId(const std::string& id) override { userId = id; }

private:
    void AnswerChecks();
    void Write(const std::string& line);

    std::vector<CheckCallback> checks;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    std::optional<std::size_t> fileSize;  // measured at the first event
};

}  // namespace engine
