#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/ads/IAds.h"

// Loads and shows ads through the registered networks, of which Init leaves exactly one.
class AdsManager final : public Singleton<AdsManager> {
public:
    // The parameter of the event AdsShowComplete.
    struct AdsCallbackData {
        AdsPlacementType placementType;
        AdsType adsType;
        ShowAdsType showAdsType;
        AdsCallbackType callbackType;
    };

    void Init();
    int CountAds() const { return static_cast<int>(ads.size()); }
    static bool IsEditor() { return false; }

    // A network that is not registered yet; null when there is none of that type.
    static std::shared_ptr<IAds> GetAds(AdsType type);
    IAds* GetAdsFromType(AdsType adsType) const;
    IAds* GetAdsReady(AdsPlacementType adsPlacement, ShowAdsType showAdsType) const;
    void RemoveAds(const IAds* adsCanShow);

    void RequestAds(AdsPlacementType placementType, ShowAdsType showAdsType, AdsType adsType,
                    AdsCallback callback = {});
    void RequestAllAds(AdsPlacementType placementType, ShowAdsType showAdsType, const AdsCallback& callback = {});
    void LoadRewardAds();
    void LoadInterstitialAds();

    bool CanShowAds(AdsPlacementType type, ShowAdsType showAdsType) const { return GetAdsReady(type, showAdsType); }
    bool IsRewardedAdReady() const { return CanShowAds(AdsPlacementType::DEFAULT, ShowAdsType::RewardVideo); }
    bool IsInterstitialAdReady() const { return CanShowAds(AdsPlacementType::DEFAULT, ShowAdsType::Interstitial); }

    // Answers Failed at once when no network is ready. The callback can outlive its scene: capture Refs.
    void ShowAds(AdsPlacementType type, ShowAdsType showAdsType, AdsCallback callback);
    void ShowRewardedAd(AdsCallback callback);
    void ShowInterstitial(AdsCallback callback);
    void HideAds(AdsPlacementType type, ShowAdsType showAdsType, AdsCallback callback);

private:
    std::string DescribeNetworks() const;

    std::vector<std::shared_ptr<IAds>> ads;
};

// Names the placements as the networks know them.
class AdsService final : public Singleton<AdsService> {
public:
    std::string GetAdsPlacement(AdsPlacementType type, ShowAdsType adsType) const;
};
