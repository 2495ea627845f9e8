#pragma once

#include <string>

#include "engine/runtime/Event.h"

namespace engine {

// An ad mediation service. It fetches rewarded videos by itself; the other kinds are loaded on request. Everything
// that it has to say arrives through its events, on the main thread.
class AdProvider {
public:
    Event<bool> onRewardedAvailabilityChanged;
    // The reward's amount and name. A video that was watched to its end reports this before it closes.
    Event<int, const std::string&> onRewarded;
    Event<> onRewardedClosed;
    Event<> onInterstitialReady;
    Event<> onInterstitialClosed;
    // Failures carry their description.
    Event<const std::string&> onInterstitialLoadFailed;
    Event<const std::string&> onInterstitialShowFailed;
    Event<const std::string&> onBannerLoadFailed;

    virtual ~AdProvider() = default;

    virtual void Initialize(const std::string& applicationKey) = 0;
    virtual bool IsRewardedAvailable() const = 0;
    // An empty placement is the default one.
    virtual void ShowRewarded(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    // In the standard size, at the bottom of the screen.
    virtual void LoadBanner() = 0;

    // What only some services have a use for.
    virtual bool IsPlacementCapped(const std::string& /*placement*/) const { return false; }
    virtual void SetBannerVisible(bool /*visible*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetApplicationPaused(bool /*paused*/) {}
    virtual void SetPrivacyConsent(bool /*granted*/) {}
    virtual void SetDebugging(bool /*on*/) {}

    virtual std::string Version() const = 0;
    // Logs whether the service has all that it needs.
    virtual void ValidateIntegration() = 0;
};

// The one installed with SetSlot<AdProvider>, or else the local stand-in.
AdProvider& GetAdProvider();

}  // namespace engine
