/*
 * Reports the outcome of rewarded videos and interstitials through one pending callback per kind.
 * A ready check picks the placement, the next show passes it to the provider, and the listeners
 * added at the start turn the provider's events into a single true or false. The check belongs
 * before the show, since the show uses whatever placement was remembered last.
 */
#include "services/ads/AdsManagerBackup.h"

#include "engine/providers/AdProvider.h"

using engine::GetAdProvider;

namespace {

// The pending callback is emptied before it is called, so a callback that starts another show does
// not have its new callback wiped here.
void Report(std::function<void(bool)>& pending, bool completed) {
    if (const auto callback = std::exchange(pending, nullptr)) callback(completed);
}

// With the first placement capped and the second open, the second is remembered. When none is
// open, the earlier choice stays untouched.
bool RememberFirstReady(const std::vector<std::string>& placements, bool (engine::AdProvider::*isReady)() const,
                        std::string& remembered) {
    if (!(GetAdProvider().*isReady)()) return false;
    const auto open = std::ranges::find_if(
        placements, [](const std::string& placement) { return !GetAdProvider().IsPlacementCapped(placement); });
    if (open != placements.end()) remembered = *open;
    return open != placements.end();
}

}  // namespace

void AdsManagerBackup::Init() {
    GetAdProvider().SetPrivacyConsent(true);
    GetAdProvider().SetPrivacyConsent(false);
}

bool AdsManagerBackup::IsRewardedAdReady() {
    return RememberFirstReady(rewardedPlacements, &engine::AdProvider::IsRewardedAvailable, rewardedPlacement);
}

bool AdsManagerBackup::IsInterstitialAdReady() {
    return RememberFirstReady(interstitialPlacements, &engine::AdProvider::IsInterstitialReady, interstitialPlacement);
}

void AdsManagerBackup::ShowRewardedAd(std::function<void(bool)> callback) {
    rewardedCallback = std::move(callback);
    GetAdProvider().ShowRewarded(rewardedPlacement);
}

void AdsManagerBackup::ShowInterstitial(std::function<void(bool)> callback) {
    interstitialCallback = std::move(callback);
    GetAdProvider().ShowInterstitial(interstitialPlacement);
}

void AdsManagerBackup::OnStart() {
    GetAdProvider().onRewarded.Add(this, [this] { Report(rewardedCallback, true); });
    // A close that follows the reward finds the callback already taken and reports nothing, so
    // false gets through only when no reward came first.
    GetAdProvider().onRewardedClosed.Add(this, [this] { Report(rewardedCallback, false); });
    GetAdProvider().onInterstitialClosed.Add(this, [this] { Report(interstitialCallback, true); });
}
