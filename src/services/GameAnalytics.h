/*
 * Declares the single object through which game code reports to analytics. Callers pass plain
 * values, and the methods add the event names and parameter keys, so those stay in one place.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/providers/AnalyticsProvider.h"

// The game's analytics events, and the switch that gates them all.
class GameAnalytics final : public Singleton<GameAnalytics> {
public:
    void Init(bool canLog) { canLogEvent = canLog; }
    // Takes effect from the next call, and can be changed at any time.
    void SetCanLogEvent(bool canLog) { canLogEvent = canLog; }
    // Has the service check its dependencies, and logs its answer.
    void ServiceInit();

    // Open to callers for events that have no method of their own.
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters = {});
    void LogUserProperty(const std::string& name, const std::optional<std::string>& value);
    void SetUserId(const std::string& id);

    void AdsImpression(const std::string& contentType, const std::string& location);
    void AdsComplete(const std::string& content, const std::string& location);
    void IAPClick(const std::string& name, const std::string& id);
    void IAPPurchased(const std::string& name, const std::string& id);
    // Takes the balances before and after, not the difference.
    void LogCurrencyChange(const std::string& name, const std::string& source, double old, double current);
    void LevelUnlock(const std::string& levelName);
    void LevelStart(const std::string& levelName);
    void LevelEnd(const std::string& levelName, bool success);
    void UnlockAchievement(const std::string& achievementId);
    void TutorialBegin();
    void TutorialComplete();
    void EventLogin();

private:
    // On from the start, so events go out even before Init is called.
    bool canLogEvent = true;
};
