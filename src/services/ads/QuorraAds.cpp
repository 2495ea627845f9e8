/*
 * Translates calls for ads into calls to the ad provider, and the provider's events back into
 * answers. A request or show first parks its callback in the slot for its kind, then calls the
 * provider; a later event answers the slot and empties it. Initialize sets up the listeners and
 * RemoveEvents takes them down, with `inited` keeping them from being added twice.
 */
#include "services/ads/QuorraAds.h"

#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "core/Log.h"
#include "engine/providers/AdProvider.h"
#include "engine/providers/SignInProvider.h"

using engine::GetAdProvider;

void QuorraAds::Initialize(const std::string& appId, const std::vector<std::string>& /*args*/) {
    // A second call would add each listener again, so it stops here until RemoveEvents clears the
    // flag.
    if (inited) return;
    engine::AdProvider& service = GetAdProvider();
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        bus->RegisterListener(EventID::OnApplicationPause, {this, &QuorraAds::HandleOnApplicationPause});
    }
    if (const GameSetup* setup = GameSetup::Instance(); setup && setup->showLog) {
        service.SetDebugging(true);
        Log::Info("[Quorra]Plugin version: ", service.Version());
        service.ValidateIntegration();
    }
    // Without a signed-in user the id comes from a default SignedInUser, so the call is made
    // either way.
    service.SetUserId(engine::GetSignInProvider().LocalUser().value_or(engine::SignedInUser{}).id);
    // Listening starts before the service does, so that an event raised during its start-up
    // already finds its listener.
    Subscribe();
    service.Initialize(appId);
    inited = true;
}

// Undoes Initialize and allows it to run again. Callbacks waiting on a show are dropped without an
// answer, because the events that would have answered them are no longer heard.
void QuorraAds::RemoveEvents() {
    inited = false;
    rewardVideo.show = nullptr;
    interstitial.show = nullptr;
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        bus->RemoveListener(EventID::OnApplicationPause, {this, &QuorraAds::HandleOnApplicationPause});
    }
    engine::AdProvider& service = GetAdProvider();
    service.onRewarded.RemoveAll(this);
    service.onRewardedClosed.RemoveAll(this);
    service.onRewardedAvailabilityChanged.RemoveAll(this);
    service.onInterstitialReady.RemoveAll(this);
    service.onInterstitialClosed.RemoveAll(this);
    service.onInterstitialLoadFailed.RemoveAll(this);
    service.onInterstitialShowFailed.RemoveAll(this);
    service.onBannerLoadFailed.RemoveAll(this);
}

void QuorraAds::RequestAds(AdsPlacementType type, ShowAdsType adsType, AdsCallback callback) {
    Pending* pending = PendingOf(adsType);
    // Stored before the check below, so both outcomes answer from the same slot. A callback still
    // waiting there is replaced and never called.
    if (pending) pending->request = std::move(callback);
    if (CanShowAds(type, adsType)) {
        if (pending) Answer(pending->request, AdsCallbackType::NotAvailable);
        return;
    }
    // A rewarded video has no load call here: its request simply waits until the service reports a
    // change of availability.
    Log::Info("[Quorra] Request ads type: ", adsType);
    if (adsType == ShowAdsType::Interstitial) GetAdProvider().LoadInterstitial();
    if (adsType == ShowAdsType::Banner) GetAdProvider().LoadBanner();
}

// Videos and interstitials depend on the provider's state. A banner always counts as showable, and
// the plain Video kind never does.
bool QuorraAds::CanShowAds(AdsPlacementType /*placementType*/, ShowAdsType adsType) const {
    if (adsType == ShowAdsType::RewardVideo) return GetAdProvider().IsRewardedAvailable();
    if (adsType == ShowAdsType::Interstitial) return GetAdProvider().IsInterstitialReady();
    return adsType == ShowAdsType::Banner;
}

void QuorraAds::ShowAds(AdsPlacementType placementType, ShowAdsType adsType, AdsCallback callback) {
    Pending* pending = PendingOf(adsType);
    // Stored before the provider is asked to show, so an event raised during that call already
    // finds the callback.
    if (pending) pending->show = std::move(callback);
    if (!CanShowAds(placementType, adsType)) {
        if (pending) Answer(pending->show, AdsCallbackType::NotAvailable);
    } else if (adsType == ShowAdsType::RewardVideo) {
        GetAdProvider().ShowRewarded({});
    } else if (adsType == ShowAdsType::Interstitial) {
        GetAdProvider().ShowInterstitial({});
    } else {
        // Only a banner gets this far, as CanShowAds has turned down the one other remaining kind.
        GetAdProvider().SetBannerVisible(true);
    }
}

// Hides the banner whatever kind is named, and answers Finished at once without waiting for an
// event.
void QuorraAds::HideAds(AdsPlacementType /*placementType*/, ShowAdsType /*adsType*/, AdsCallback callback) {
    GetAdProvider().SetBannerVisible(false);
    Answer(callback, AdsCallbackType::Finished);
}

void QuorraAds::ShowTestUI(ShowAdsType /*adsType*/) { GetAdProvider().ValidateIntegration(); }

QuorraAds::Pending* QuorraAds::PendingOf(ShowAdsType adsType) {
    if (adsType == ShowAdsType::RewardVideo) return &rewardVideo;
    return adsType == ShowAdsType::Interstitial ? &interstitial : nullptr;
}

// Each event answers one slot. Since Answer empties the slot, whichever event comes first decides
// the result, and later ones for the same show do nothing.
void QuorraAds::Subscribe() {
    engine::AdProvider& service = GetAdProvider();
    service.onRewarded.Add(this, [this](int amount, const std::string& name) {
        Log::Info("[Quorra]I got RewardedVideoAdRewardedEvent, amount = ", amount, " name = ", name);
        Answer(rewardVideo.show, AdsCallbackType::Finished);
    });
    service.onRewardedClosed.Add(this, [this] {
        Log::Info("[Quorra]I got RewardedVideoAdClosedEvent");
        // Skipped reaches the caller only when no reward came before the close; after a reward the
        // slot is already empty.
        Answer(rewardVideo.show, AdsCallbackType::Skipped);
    });
    service.onRewardedAvailabilityChanged.Add(this, [this](bool available) {
        // A waiting request is settled by the first change in either direction, so a report of no
        // availability ends it too.
        Answer(rewardVideo.request, available ? AdsCallbackType::Finished : AdsCallbackType::NotAvailable);
    });
    service.onInterstitialReady.Add(this, [this] { Answer(interstitial.request, AdsCallbackType::Finished); });
    service.onInterstitialClosed.Add(this, [this] { Answer(interstitial.show, AdsCallbackType::Finished); });
    service.onInterstitialLoadFailed.Add(this, [this](const std::string& description) {
        Log::Error(description);
        Answer(interstitial.request, AdsCallbackType::Failed);
    });
    service.onInterstitialShowFailed.Add(this, [this](const std::string& description) {
        Log::Error(description);
        Answer(interstitial.show, AdsCallbackType::Failed);
    });
    service.onBannerLoadFailed.Add(this, [](const std::string& description) { Log::Error(description); });
}

void QuorraAds::HandleOnApplicationPause(engine::Component* /*sender*/, const std::any& param) {
    // The event must carry exactly a bool, since any_cast throws on any other type.
    const bool paused = std::any_cast<bool>(param);
    GetAdProvider().SetApplicationPaused(paused);
    Log::Info("[Quorra]OnApplicationPause", paused);
}
