/*
 * Chooses an ad network for each request and passes on how the ad ended. Init fills the list with
 * one network, and the other methods search that list: loading goes by network type, showing by
 * the first network that can show the ad. When a shown ad reports its result, the event is posted,
 * the caller is answered and the next ad is requested, in that order.
 */
#include "services/ads/AdsManager.h"

#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "core/Log.h"
#include "services/ads/EmptyAds.h"
#include "services/ads/QuorraAds.h"

void AdsManager::Init() {
    // Init may run again, so the networks of the last run are detached before the list is
    // replaced.
    for (const auto& network : ads) network->RemoveEvents();
    ads = {GetAds(AdsType::QuorraAds)};
    const GameSetup* setup = GameSetup::Instance();
    ads.front()->Initialize(setup ? setup->QuorraAppId() : std::string(), {});
}

// Three of the types get a new object on each call. LumiskAds gets a pointer without an owner, so
// dropping it from the list does not delete the scene's object.
std::shared_ptr<IAds> AdsManager::GetAds(AdsType type) {
    switch (type) {
        case AdsType::BrannokAds: return std::make_shared<BrannokAds>();
        case AdsType::VeltraAds: return std::make_shared<VeltraAds>();
        case AdsType::QuorraAds: return std::make_shared<QuorraAds>();
        // The scene owns this one.
        case AdsType::LumiskAds: return {std::shared_ptr<void>(), LumiskAds::Instance()};
    }
    Log::Error("[Ads] Not implement: ", type);
    return nullptr;
}

IAds* AdsManager::GetAdsFromType(AdsType adsType) const {
    for (const auto& network : ads) {
        if (network->GetAdsType() == adsType) return network.get();
    }
    return nullptr;
}

IAds* AdsManager::GetAdsReady(AdsPlacementType adsPlacement, ShowAdsType showAdsType) const {
    // The order of the list is the order of preference.
    for (const auto& network : ads) {
        if (network->CanShowAds(adsPlacement, showAdsType)) return network.get();
    }
    return nullptr;
}

void AdsManager::RemoveAds(const IAds* adsCanShow) {
    // A network that only the list held is destroyed here, so the caller must not use its pointer
    // afterwards.
    std::erase_if(ads, [adsCanShow](const auto& network) { return network.get() == adsCanShow; });
}

void AdsManager::RequestAds(AdsPlacementType placementType, ShowAdsType showAdsType, AdsType adsType,
                            AdsCallback callback) {
    Log::Info("[Ads] Request ads type", adsType);
    // Without a network of this type the callback is not called, unlike in ShowAds, which answers
    // Failed.
    if (IAds* network = GetAdsFromType(adsType)) network->RequestAds(placementType, showAdsType, std::move(callback));
}

void AdsManager::RequestAllAds(AdsPlacementType placementType, ShowAdsType showAdsType, const AdsCallback& callback) {
    Log::Info("[Ads] Request all ads");
    // Walks a copy, since a callback may call Init or RemoveAds and change the list during the
    // loop. The callback is passed to each network in it.
    for (const auto& network : std::vector(ads)) network->RequestAds(placementType, showAdsType, callback);
}

void AdsManager::LoadRewardAds() {
    RequestAds(AdsPlacementType::DEFAULT, ShowAdsType::RewardVideo, AdsType::QuorraAds);
}

void AdsManager::LoadInterstitialAds() {
    RequestAds(AdsPlacementType::DEFAULT, ShowAdsType::Interstitial, AdsType::QuorraAds);
}

void AdsManager::ShowAds(AdsPlacementType type, ShowAdsType showAdsType, AdsCallback callback) {
    Log::Info("[Ads] Show ads: ", DescribeNetworks());
    IAds* network = GetAdsReady(type, showAdsType);
    if (!network) {
        Answer(callback, AdsCallbackType::Failed);
        return;
    }
    // Kept as a value, for the network may be gone by the time the ad ends.
    const AdsType adsType = network->GetAdsType();
    network->ShowAds(type, showAdsType, [=, this](AdsCallbackType result) {
        EventDispatcherExtension::PostEvent(EventID::AdsShowComplete,
                                            AdsCallbackData{type, adsType, showAdsType, result});
        if (callback) callback(result);
        // Looked up again, for the callback may have replaced it.
        if (IAds* source = GetAdsFromType(adsType)) source->RequestAds(type, showAdsType, {});
    });
}

void AdsManager::ShowRewardedAd(AdsCallback callback) {
    ShowAds(AdsPlacementType::DEFAULT, ShowAdsType::RewardVideo, std::move(callback));
}

void AdsManager::ShowInterstitial(AdsCallback callback) {
    ShowAds(AdsPlacementType::DEFAULT, ShowAdsType::Interstitial, std::move(callback));
}

void AdsManager::HideAds(AdsPlacementType type, ShowAdsType showAdsType, AdsCallback callback) {
    // The networks get an empty callback, so that the caller is answered once and not by each of
    // them.
    for (const auto& network : ads) network->HideAds(type, showAdsType, {});
    Answer(callback, AdsCallbackType::Finished);
}

std::string AdsManager::DescribeNetworks() const {
    std::string names;
    for (const auto& network : ads) names += (names.empty() ? "" : ", ") + engine::EnumName(network->GetAdsType());
    return names;
}

// The name depends on the kind of ad alone; the placement is ignored.
std::string AdsService::GetAdsPlacement(AdsPlacementType /*type*/, ShowAdsType adsType) const {
    switch (adsType) {
        case ShowAdsType::RewardVideo: return "rewardVideo";
        case ShowAdsType::Interstitial: return "interstitial";
        case ShowAdsType::Banner: return "banner";
        case ShowAdsType::Video: return "video";
    }
    return "default";
}
