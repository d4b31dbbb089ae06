/*
 * Runs two independent ad cycles, interstitial and rewarded, through one AdService. Each goes from
 * request to load, show and close, with a flag that blocks a second request until the ad has
 * closed or failed. The ads report back through callbacks bound to this object, which is why it
 * cannot be copied.
 */
#include "services/ad_manager.h"

#include <utility>

AdManager::AdManager(std::unique_ptr<AdService> service) : service_(std::move(service)) {
    // A null service is replaced, so later code uses service_ unchecked.
    if (!service_) service_ = std::make_unique<LocalAdService>();
    service_->Initialize([] {});
}

// Members are destroyed in reverse order of declaration, so the ads go before the service that
// created them.
AdManager::~AdManager() = default;

void AdManager::RequestInterstitial() {
    if (IsAdRequested) return;
    retiredInterstitial_.reset();
    IsAdRequested = true;
    InterstitialCallbacks cb;
    cb.loaded = [this] { HandleOnAdLoaded(); };
    cb.failedToLoad = [this] { HandleOnAdFailedToLoad(); };
    cb.opening = [this] { HandleOnAdOpened(); };
    cb.closed = [this] { HandleOnAdClosed(); };
    interstitial = service_->CreateInterstitial(interstitialID, std::move(cb));
    if (!interstitial) {
        IsAdRequested = false;
        return;
    }
    // The ad is stored before loading so the handlers can find it. If Load reports failure before
    // returning, the ad is only moved aside and stays alive.
    InterstitialAd* ad = interstitial.get();
    ad->Load();
}

void AdManager::HandleOnAdFailedToLoad() {
    // Destroying the ad here would free the object whose callback is still running.
    retiredInterstitial_ = std::move(interstitial);
    IsAdRequested = false;
}

void AdManager::HandleOnAdClosed() {
    retiredInterstitial_ = std::move(interstitial);
    IsAdRequested = false;
}

void AdManager::ShowInterstitial() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    const float now = Now();
    // Shown at 1000 s, the next may follow from 1600 s. A timestamp of 0 counts as never shown, so
    // without a clock no delay applies.
    if (interstitialTimestamp > 0.0f && now - interstitialTimestamp < static_cast<float>(adDelay)) return;
    interstitialTimestamp = now;
    interstitial->Show();
}

void AdManager::RequestRewarded() {
    if (rewardedInitiated) return;
    retiredRewarded_.reset();
    rewardedInitiated = true;
    RewardedCallbacks cb;
    cb.loaded = [this] { HandleRewardedAdLoaded(); };
    cb.failedToLoad = [this] { HandleRewardedAdFailedToLoad(); };
    cb.opening = [this] { HandleRewardedAdOpening(); };
    cb.failedToShow = [this] { HandleRewardedAdFailedToShow(); };
    cb.closed = [this] { HandleRewardedAdClosed(); };
    cb.earned = [this](double amount) { HandleUserEarnedReward(amount); };
    rewardedAd = service_->CreateRewarded(rewardedID, std::move(cb));
    if (!rewardedAd) {
        rewardedInitiated = false;
        return;
    }
    RewardedAd* ad = rewardedAd.get();
    ad->Load();
}

void AdManager::ShowRewarded() {
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void AdManager::HandleRewardedAdLoaded() {
    if (onRewardedLoaded) onRewardedLoaded();
}

void AdManager::HandleRewardedAdFailedToLoad() {
    retiredRewarded_ = std::move(rewardedAd);
    rewardedInitiated = false;
}

void AdManager::HandleRewardedAdFailedToShow() {
    retiredRewarded_ = std::move(rewardedAd);
    rewardedInitiated = false;
}

// Pays nothing; the reward arrives separately through HandleUserEarnedReward.
void AdManager::HandleRewardedAdClosed() {
    retiredRewarded_ = std::move(rewardedAd);
    rewardedInitiated = false;
}

void AdManager::HandleUserEarnedReward(double amount) {
    if (onRewardEarned) onRewardEarned(static_cast<float>(amount));
}
