#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class AdsType { BrannokAds, VeltraAds, QuorraAds, LumiskAds };
enum class AdsPlacementType { DEFAULT };
enum class ShowAdsType { RewardVideo, Interstitial, Banner, Video };
enum class AdsCallbackType { Failed, Skipped, Finished, NotAvailable };

// Learns how a request or a show ended. Possibly empty.
using AdsCallback = std::function<void(AdsCallbackType)>;

// Calls a pending callback, if there is one, and clears it, so that each is called at most once.
inline void Answer(AdsCallback& pending, AdsCallbackType result) {
    if (const AdsCallback callback = std::exchange(pending, nullptr)) callback(result);
}

// One ad network.
class IAds {
public:
    virtual ~IAds() = default;

    virtual AdsType GetAdsType() const = 0;
    virtual void Initialize(const std::string& appId, const std::vector<std::string>& args) = 0;
    virtual void RemoveEvents() = 0;
    virtual void RequestAds(AdsPlacementType type, ShowAdsType adsType, AdsCallback callback) = 0;
    virtual bool CanShowAds(AdsPlacementType placementType, ShowAdsType adsType) const = 0;
    virtual void ShowAds(AdsPlacementType placementType, ShowAdsType adsType, AdsCallback callback) = 0;
    virtual void HideAds(AdsPlacementType placementType, ShowAdsType adsType, AdsCallback callback) = 0;
    virtual void ShowTestUI(ShowAdsType adsType) = 0;
};
