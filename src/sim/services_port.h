#pragma once
// The outside services the game reports to: advertising (AdManager), the games service's
// leaderboard (PlayGamesManager) and analytics. src/services implements them; the colony scene hands
// its colony the stand-ins, tests hand theirs recording fakes.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AdPort {
public:
    virtual ~AdPort() = default;
    virtual void RequestInterstitial() {}
    virtual void RequestRewarded() {}
};

class GamesPort {
public:
    virtual ~GamesPort() = default;
    virtual void UpdateLeaderboardScore(int /*index*/, std::int64_t /*score*/) {}
    // Shows the service's leaderboard; false when there is no service to show it.
    virtual bool ShowLeaderboard() { return false; }
};

// One value of an analytics event: a number or a text, under its key.
using AnalyticsValue = std::pair<std::string, std::variant<float, std::string>>;

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;
    // The service's custom-event call; the values keep their order.
    virtual void CustomEvent(const std::string& /*name*/, const std::vector<AnalyticsValue>& /*values*/) {}
};

// The services a colony reports to. Never null: unset ones do nothing.
class ServicePorts {
public:
    AdPort& Ads() const { return ads_ ? *ads_ : defaultAds_; }
    GamesPort& Games() const { return games_ ? *games_ : defaultGames_; }
    AnalyticsPort& Analytics() const { return analytics_ ? *analytics_ : defaultAnalytics_; }

    // Install an implementation; nullptr goes back to the do-nothing default.
    void SetAds(AdPort* port) { ads_ = port; }
    void SetGames(GamesPort* port) { games_ = port; }
    void SetAnalytics(AnalyticsPort* port) { analytics_ = port; }

private:
    AdPort* ads_ = nullptr;
    GamesPort* games_ = nullptr;
    AnalyticsPort* analytics_ = nullptr;
    mutable AdPort defaultAds_;
    mutable GamesPort defaultGames_;
    mutable AnalyticsPort defaultAnalytics_;
};
