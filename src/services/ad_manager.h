#pragma once
// The colony scene's advertising controller: requests, shows and recycles one interstitial and one
// rewarded video through an AdService. The screen half (the reward button and the payout) comes in
// through the two hooks; play time through playTime.

#include <functional>
#include <memory>
#include <string>

#include "sim/services_port.h"
#include "services/ad_service.h"

class AdManager : public AdPort {
public:
    // Starts the service. The colony scene owns one and hands it to its colony as the colony's
    // advertising.
    explicit AdManager(std::unique_ptr<AdService> service = std::make_unique<LocalAdService>());
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // AdPort.
    void RequestInterstitial() override;
    void RequestRewarded() override;

    void ShowInterstitial();
    void ShowRewarded();

    // Interstitial callbacks.
    void HandleOnAdLoaded() {}
    void HandleOnAdOpened() {}
    void HandleOnAdFailedToLoad();
    void HandleOnAdClosed();
    // Rewarded callbacks.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad();
    void HandleRewardedAdOpening() {}
    void HandleRewardedAdFailedToShow();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(double amount);

    std::string interstitialID = "regolith-interstitial";
    std::string rewardedID = "regolith-rewarded";
    int adDelay = 600;
    bool IsAdRequested = false;
    float interstitialTimestamp = 0.0f;
    bool rewardedInitiated = false;

    // The scene's play-time clock in seconds; 0 while unset.
    std::function<float()> playTime;
    // The HUD's ShowRewardBtn and RewardEarned.
    std::function<void()> onRewardedLoaded;
    std::function<void(float)> onRewardEarned;

    bool HasInterstitial() const { return interstitial != nullptr; }
    bool HasRewarded() const { return rewardedAd != nullptr; }

private:
    float Now() const { return playTime ? playTime() : 0.0f; }

    std::unique_ptr<AdService> service_;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<RewardedAd> rewardedAd;
    // Ads let go from inside their own callbacks; freed on the next request.
    std::unique_ptr<InterstitialAd> retiredInterstitial_;
    std::unique_ptr<RewardedAd> retiredRewarded_;
};
