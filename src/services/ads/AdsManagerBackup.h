#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

// A simpler ads manager that a scene can carry instead: it talks to the service directly, by placement.
class AdsManagerBackup final : public SceneSingleton<AdsManagerBackup> {
public:
    // In the order of preference.
    std::vector<std::string> rewardedPlacements{"reward_high", "reward_medium"};
    std::vector<std::string> interstitialPlacements{"interstitial_high", "interstitial_medium"};

    // Leaves the consent to the use of personal data withdrawn.
    void Init();
    // These remember the first placement that is ready, for the next show.
    bool IsRewardedAdReady();
    bool IsInterstitialAdReady();
    // True for a video watched to its end, false for one that was skipped.
    void ShowRewardedAd(std::function<void(bool)> callback);
    void ShowInterstitial(std::function<void(bool)> callback);

private:
    void OnStart() override;

    std::string rewardedPlacement;  // empty for the service's default
    std::string interstitialPlacement;
    std::function<void(bool)> rewardedCallback;
    std::function<void(bool)> interstitialCallback;
};
