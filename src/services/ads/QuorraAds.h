#pragma once

#include <any>

#include "engine/runtime/Ref.h"
#include "services/ads/IAds.h"

namespace engine {
class Component;
}

// The live network: an adapter over the ad mediation service. It keeps one pending callback for each kind and purpose,
// which a new request or show replaces.
class QuorraAds final : public IAds, public engine::Tracked {
public:
    AdsType GetAdsType() const override { return AdsType::QuorraAds; }
    void Initialize(const std::string& appId, const std::vector<std::string>& args) override;
    // From then on it hears nothing of the service.
    void RemoveEvents() override;
    // A kind that can be shown already is answered with NotAvailable.
    void RequestAds(AdsPlacementType type, ShowAdsType adsType, AdsCallback callback) override;
    bool CanShowAds(AdsPlacementType placementType, ShowAdsType adsType) const override;
    void ShowAds(AdsPlacementType placementType, ShowAdsType adsType, AdsCallback callback) override;
    void HideAds(AdsPlacementType placementType, ShowAdsType adsType, AdsCallback callback) override;
    void ShowTestUI(ShowAdsType adsType) override;

private:
    struct Pending {
        AdsCallback request;
        AdsCallback show;
    };

    // Null for the kinds that keep no callbacks.
    Pending* PendingOf(ShowAdsType adsType);
    void Subscribe();
    void HandleOnApplicationPause(engine::Component* sender, const std::any& param);

    bool inited = false;
    Pending rewardVideo;
    Pending interstitial;
};
