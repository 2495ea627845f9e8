#pragma once

#include "engine/gui/Image.h"
#include "engine/providers/AdProvider.h"
#include "engine/providers/ProviderOverlay.h"

namespace engine {

// What is shown in place of an ad: a countdown in real time, which accepts when it runs out and can be skipped.
class AdPlaceholder final : public ProviderOverlay {
public:
    static constexpr char templatePath[] = "Providers/AdPlaceholder";

    float seconds = 5;
    Ref<Text> textCountdown;
    Ref<Image> imageProgress;
    Ref<Object> rewardHint;  // hidden for an interstitial

private:
    void OnFrame() override;

    float elapsed = 0;
};

// Stands in for an ad service. It has a video whenever none is playing, and never a banner.
class LocalAds final : public AdProvider {
public:
    void Initialize(const std::string& applicationKey) override;
    bool IsRewardedAvailable() const override { return initialized && !playing; }
    void ShowRewarded(const std::string& placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialLoaded && !playing; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner() override;
    std::string Version() const override { return "local"; }
    void ValidateIntegration() override;

private:
    bool Play(bool rewarded);
    void End(bool rewarded, bool watched);

    bool initialized = false;
    bool interstitialLoaded = false;
    bool playing = false;
};

}  // namespace engine
