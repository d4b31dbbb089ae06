/*
 * Turns ad requests into immediate callbacks on the caller's own stack. Load marks an ad ready and
 * reports it before returning; Show uses up that readiness, then runs opening and closed, with
 * earned between them for a rewarded ad. The service builds the ads and passes ownership to the
 * caller.
 */
#include "services/ad_service.h"

#include <utility>

#include "persist/logger.h"

namespace {

// Calling an empty std::function throws, so this check lets a caller leave callbacks unset.
void Call(const std::function<void()>& f) {
    if (f) f();
}

class LocalInterstitial : public InterstitialAd {
public:
    LocalInterstitial(std::string unit, InterstitialCallbacks cb) : unit_(std::move(unit)), cb_(std::move(cb)) {}
    void Load() override {
        loaded_ = true;
        Call(cb_.loaded);
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) return;
        // Cleared before the callbacks run, so a Load made from inside closed is not undone
        // afterwards.
        loaded_ = false;
        Logger::Info("AdManager: local interstitial " + unit_ + " shown");
        // Copies: closed may retire this ad.
        const auto opening = cb_.opening;
        const auto closed = cb_.closed;
        Call(opening);
        Call(closed);
    }

private:
    std::string unit_;
    InterstitialCallbacks cb_;
    bool loaded_ = false;
};

class LocalRewarded : public RewardedAd {
public:
    LocalRewarded(std::string unit, RewardedCallbacks cb, double amount)
        : unit_(std::move(unit)), cb_(std::move(cb)), amount_(amount) {}
    void Load() override {
        loaded_ = true;
        Call(cb_.loaded);
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) {
            // An interstitial that is not ready returns silently; here the caller is told that no
            // reward will follow.
            Call(cb_.failedToShow);
            return;
        }
        loaded_ = false;
        Logger::Info("AdManager: local rewarded video " + unit_ + " shown");
        const auto opening = cb_.opening;
        const auto earned = cb_.earned;
        const auto closed = cb_.closed;
        // The amount is copied too, since opening runs before it is used.
        const double amount = amount_;
        Call(opening);
        // Call takes only functions without arguments, so the empty check is repeated here.
        if (earned) earned(amount);
        Call(closed);
    }

private:
    std::string unit_;
    RewardedCallbacks cb_;
    double amount_;
    bool loaded_ = false;
};

}  // namespace

void LocalAdService::Initialize(std::function<void()> done) {
    Logger::Info("AdManager: local advertising service ready");
    Call(done);
}

std::unique_ptr<InterstitialAd> LocalAdService::CreateInterstitial(const std::string& adUnitId,
                                                                   InterstitialCallbacks callbacks) {
    return std::make_unique<LocalInterstitial>(adUnitId, std::move(callbacks));
}

std::unique_ptr<RewardedAd> LocalAdService::CreateRewarded(const std::string& adUnitId, RewardedCallbacks callbacks) {
    return std::make_unique<LocalRewarded>(adUnitId, std::move(callbacks), rewardAmount_);
}
