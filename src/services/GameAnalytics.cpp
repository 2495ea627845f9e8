/*
 * Turns what happens in the game into named events with parameters, and hands them to the engine's
 * analytics provider. The methods for single events all end in LogEvent, which tests canLogEvent;
 * the user id and the user properties test the same flag themselves. Whatever is reported while
 * the flag is off is dropped, not kept for later.
 */
#include "services/GameAnalytics.h"

#include <cmath>

#include "core/AnalyticsConstants.h"
#include "engine/runtime/Log.h"

namespace {

namespace parameter {
// These keys are sent as they stand, so a changed one no longer matches the data already collected
// under it.
constexpr char contentType[] = "content_type";
constexpr char location[] = "location";
constexpr char itemName[] = "item_name";
constexpr char itemId[] = "item_id";
constexpr char source[] = "source";
constexpr char currencyName[] = "virtual_currency_name";
constexpr char value[] = "value";
constexpr char levelName[] = "level_name";
constexpr char success[] = "success";
constexpr char achievementId[] = "achievement_id";
}  // namespace parameter

}  // namespace

void GameAnalytics::ServiceInit() {
    // The answer is only logged. It does not touch canLogEvent, so events are passed on whatever
    // it says.
    engine::GetAnalyticsProvider().CheckDependencies([](const std::string& problem) {
        if (problem.empty()) {
            engine::LogInfo("[Analytics] The service is ready");
        } else {
            engine::LogError("[Analytics] The service lacks a dependency: " + problem);
        }
    });
}

void GameAnalytics::LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) {
    if (canLogEvent) engine::GetAnalyticsProvider().LogEvent(name, parameters);
}

void GameAnalytics::LogUserProperty(const std::string& name, const std::optional<std::string>& value) {
    // A missing value sends nothing, so it does not clear a property that was set before.
    if (value && canLogEvent) engine::GetAnalyticsProvider().SetUserProperty(name, *value);
}

void GameAnalytics::SetUserId(const std::string& id) {
    if (canLogEvent) engine::GetAnalyticsProvider().SetUserId(id);
}

void GameAnalytics::AdsImpression(const std::string& contentType, const std::string& location) {
    LogEvent(AnalyticsConstants::ads_impression,
             {{parameter::contentType, contentType}, {parameter::location, location}});
}

void GameAnalytics::AdsComplete(const std::string& content, const std::string& location) {
    LogEvent(AnalyticsConstants::ads_complete, {{parameter::contentType, content}, {parameter::location, location}});
}

void GameAnalytics::IAPClick(const std::string& name, const std::string& id) {
    LogEvent(AnalyticsConstants::iap_click, {{parameter::itemName, name}, {parameter::itemId, id}});
}

void GameAnalytics::IAPPurchased(const std::string& name, const std::string& id) {
    LogEvent(AnalyticsConstants::iap_purchased, {{parameter::itemName, name}, {parameter::itemId, id}});
}

void GameAnalytics::LogCurrencyChange(const std::string& name, const std::string& source, double old, double current) {
    // The direction picks the event and the value carries only the size: from 500 to 380 logs
    // spend_currency with 120.
    if (current == old) return;
    // Rounded to a whole number, so a change from 10 to 10.2 still logs earn_currency, with the
    // value 0.
    const std::int64_t change = std::llrint(std::abs(current - old));
    LogEvent(current > old ? AnalyticsConstants::earn_currency : AnalyticsConstants::spend_currency,
             {{parameter::source, source}, {parameter::currencyName, name}, {parameter::value, change}});
}

void GameAnalytics::LevelUnlock(const std::string& levelName) {
    LogEvent(AnalyticsConstants::level_unlocked, {{parameter::levelName, levelName}});
}

void GameAnalytics::LevelStart(const std::string& levelName) {
    LogEvent("level_start", {{parameter::levelName, levelName}});
}

void GameAnalytics::LevelEnd(const std::string& levelName, bool success) {
    // The outcome is sent as one of two words, not as a boolean.
    LogEvent("level_end", {{parameter::levelName, levelName}, {parameter::success, success ? "victory" : "lose"}});
}

void GameAnalytics::UnlockAchievement(const std::string& achievementId) {
    LogEvent("unlock_achievement", {{parameter::achievementId, achievementId}});
}

void GameAnalytics::TutorialBegin() { LogEvent("tutorial_begin"); }
void GameAnalytics::TutorialComplete() { LogEvent("tutorial_complete"); }
void GameAnalytics::EventLogin() { LogEvent("login"); }
