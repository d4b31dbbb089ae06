#pragma once
// What the game needs from an advertising service, and a local one for machines without any.

#include <functional>
#include <memory>
#include <string>

struct InterstitialCallbacks {
    std::function<void()> loaded, failedToLoad, opening, closed;
};

struct RewardedCallbacks {
    std::function<void()> loaded, failedToLoad, opening, failedToShow, closed;
    std::function<void(double amount)> earned;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load() = 0;  // a plain request, no targeting
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// An ad's callbacks may come during its own Load or Show; the caller must not destroy the ad from
// inside them (AdManager retires it instead).
class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId,
                                                               InterstitialCallbacks callbacks) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId, RewardedCallbacks callbacks) = 0;
};

// No network here: every ad loads at once, an interstitial closes as soon as it opens, and a
// rewarded "video" grants its reward straight away.
class LocalAdService : public AdService {
public:
    explicit LocalAdService(double rewardAmount = kRewardAmount) : rewardAmount_(rewardAmount) {}

    static constexpr double kRewardAmount = 500.0;

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId,
                                                       InterstitialCallbacks callbacks) override;
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId, RewardedCallbacks callbacks) override;

private:
    double rewardAmount_;
};
