#pragma once

#include "core/Singleton.h"
#include "services/ads/IAds.h"

// Base of the networks that are not connected to any service. They never have an ad: a show or a hide is answered
// with NotAvailable at once, and a request is never answered.
class EmptyAds : public IAds {
public:
    void Initialize(const std::string&, const std::vector<std::string>&) override {}
    void RemoveEvents() override {}
    void RequestAds(AdsPlacementType, ShowAdsType, AdsCallback) override {}
    bool CanShowAds(AdsPlacementType, ShowAdsType) const override { return false; }
    void ShowAds(AdsPlacementType, ShowAdsType, AdsCallback callback) override {
        Answer(callback, AdsCallbackType::NotAvailable);
    }
    void HideAds(AdsPlacementType, ShowAdsType, AdsCallback callback) override {
        Answer(callback, AdsCallbackType::NotAvailable);
    }
    void ShowTestUI(ShowAdsType) override {}
};

class BrannokAds final : public EmptyAds {
public:
    AdsType GetAdsType() const override { return AdsType::BrannokAds; }
};

// Keeps its latest request, to be answered if its network should ever report a video.
class VeltraAds final : public EmptyAds {
public:
    AdsType GetAdsType() const override { return AdsType::VeltraAds; }
    void RequestAds(AdsPlacementType, ShowAdsType, AdsCallback callback) override {
        callbackRequest = std::move(callback);
    }
    void HandleRewardBasedVideoLoaded() { Answer(callbackRequest, AdsCallbackType::Finished); }

private:
    AdsCallback callbackRequest;
};

// The one network that lives in a scene.
class LumiskAds final : public SceneSingleton<LumiskAds>, public EmptyAds {
public:
    AdsType GetAdsType() const override { return AdsType::LumiskAds; }
};
