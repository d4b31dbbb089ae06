#pragma once
// The outside services the game reports to: advertising (AdManager), the games service's
// leaderboard (PlayGamesManager) and analytics. src/services installs its stand-ins, tests install
// recording fakes, and unset ports do nothing.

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

// Where the core finds the current services. Never null: unset ports are do-nothing.
struct ServicePorts {
    static AdPort& Ads();
    static GamesPort& Games();
    static AnalyticsPort& Analytics();

    // Install an implementation; nullptr goes back to the do-nothing default.
    static void SetAds(AdPort* port);
    static void SetGames(GamesPort* port);
    static void SetAnalytics(AnalyticsPort* port);

    static void Reset();  // every port back to the default
};
