#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"

namespace engine {
struct Product;
}

enum class GameProviderType { ANDROID, IOS };

// The start-up component that both scenes carry. It sets up the log, the clock, the platform's services and the
// daily quests, owns the time scale, and grants the gems that the player buys.
class GameSetup final : public SceneSingleton<GameSetup> {
public:
    bool isTest = false;  // the cheat screen and the test overlay show themselves
    bool showLog = true;  // applied when the component is created; later, use SetShowLog
    bool isInBattle = false;
    static constexpr int defaultHeroLevelLimit = 14;
    static constexpr int defaultEquipmentLevelLimit = 9;

    int heroLevelLimit = defaultHeroLevelLimit;  // the stored levels that the cheats grant
    int equipmentLevelLimit = defaultEquipmentLevelLimit;
    std::int64_t timeSecondsInDay = ConfigConstants::TimeDaySeconds;
    GameProviderType gameProviderType = GameProviderType::ANDROID;
    std::vector<std::string> quorraAds = {"", ""};  // the ad network's application key for each provider
    engine::Ref<engine::Object> reporterGo;         // the log viewer, where the scene has one

    void SetShowLog(bool value);
    bool IsShowReporter() const { return reporterGo && reporterGo->IsActive(); }
    const std::string& QuorraAppId() const { return quorraAds.at(static_cast<int>(gameProviderType)); }
    TimeManager& TimeLocal() { return timeLocal; }

    // Setting it posts TimeScaleChange.
    float TimeScale() const;
    void SetTimeScale(float value);
    // Pauses do not nest: the first resume brings back the scale from before the first pause.
    bool IsPause() const { return TimeScale() <= 0; }
    void SetIsPause(bool value);

    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIOS() { return false; }
    static bool IsTestAnalytics();
    static bool IsNetworkAvailable();

    // The purchase service's price text; empty for a product that it does not sell.
    static std::string GetPriceById(std::string_view id);
    // The gems that the store table gives for the product; 0 when it has no row.
    static int GetQuantity(const engine::Product& product);
    void HandlePurchaseCompleted(const engine::Product& product);
    void HandlePurchaseFailed(const engine::Product& product);
    void HandleUserLoginSucceeded();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    engine::Routine IEStart();
    void HandlePurchaseCompletedGem(const engine::Product& product);

    TimeManager timeLocal;
    float timeScaleCache = ConfigConstants::DefaultTimeScale;
};

// An overlay of build information. It shows only while the log is on.
class BuildSetup final : public engine::Component {
public:
    std::string version;
    int versionCode = 0;
    bool canShowUI = false;

private:
    void OnStart() override;
};

// Has no work of its own: the progress is saved where it changes, not on pause or quit.
class AutoSaveData final : public SceneSingleton<AutoSaveData> {};

// Lets its object outlive scene loads.
class KeepAcrossScenes final : public engine::Component {
    void OnCreate() override { object.KeepAcrossScenes(); }
};
