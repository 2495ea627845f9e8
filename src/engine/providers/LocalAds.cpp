/*
 * Plays a timed overlay in place of a video and turns its answer into the ad events. Play marks
 * the service busy and gives the overlay a callback to End, which clears the mark and raises the
 * closing events. Both kinds of ad share that mark, so neither is available while the other runs.
 */
#include "engine/providers/LocalAds.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace engine {

void AdPlaceholder::OnFrame() {
    ProviderOverlay::OnFrame();
    // The clamp lets the countdown land exactly on the limit, which the equality test below relies
    // on. At 3.2 of 5 seconds the text reads 2 and the bar is 0.36 full.
    elapsed = std::min(elapsed + UnscaledDeltaTime(), seconds);
    textCountdown->text = std::to_string(static_cast<int>(std::ceil(seconds - elapsed)));
    imageProgress->fillAmount = 1 - elapsed / seconds;
    if (elapsed == seconds) Close(true);
}

void LocalAds::Initialize(const std::string& /*applicationKey*/) {
    if (!std::exchange(initialized, true)) onRewardedAvailabilityChanged.Raise(true);
}

void LocalAds::ShowRewarded(const std::string& /*placement*/) {
    // A video that cannot start still reports its closing, without a reward, so that a waiting
    // caller goes on.
    if (!IsRewardedAvailable() || !Play(true)) onRewardedClosed.Raise();
}

void LocalAds::LoadInterstitial() {
    interstitialLoaded = initialized;
    if (interstitialLoaded) {
        onInterstitialReady.Raise();
    } else {
        onInterstitialLoadFailed.Raise("[Ads] The service is not initialised");
    }
}

void LocalAds::ShowInterstitial(const std::string& /*placement*/) {
    if (IsInterstitialReady() && Play(false)) {
        // Used up only once it is really shown; the next one needs another LoadInterstitial.
        interstitialLoaded = false;
    } else {
        onInterstitialShowFailed.Raise("[Ads] No interstitial can be shown now");
    }
}

void LocalAds::LoadBanner() { onBannerLoadFailed.Raise("[Ads] The local ad service has no banners"); }

void LocalAds::ValidateIntegration() {
    const bool complete = GetResources().FindTemplate(AdPlaceholder::templatePath);
    LogInfo(complete ? "[Ads] The local ad service is complete" : "[Ads] The local ad service lacks its placeholder");
}

bool LocalAds::Play(bool rewarded) {
    ProviderOverlay* overlay = ProviderOverlay::Prepare(AdPlaceholder::templatePath,
                                                        [this, rewarded](bool watched) { End(rewarded, watched); });
    if (!overlay) return false;
    overlay->object.Require<AdPlaceholder>().rewardHint->SetActive(rewarded);
    overlay->object.SetActive(true);
    playing = true;
    onRewardedAvailabilityChanged.Raise(false);
    return true;
}

void LocalAds::End(bool rewarded, bool watched) {
    // Cleared before the events, so that a listener asking for availability already gets true.
    playing = false;
    onRewardedAvailabilityChanged.Raise(true);
    if (rewarded && watched) onRewarded.Raise(1, "reward");
    (rewarded ? onRewardedClosed : onInterstitialClosed).Raise();
}

}  // namespace engine
