#pragma once
// Recording stand-ins for the screen and the services as the progress rules see them. The screen
// writes the message box, the reveal banner and the walkthrough's pointers to one log, so that
// tests can check the order of effects across them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim/colony.h"
#include "sim/services_port.h"
#include "support/recording_ports.h"

namespace progress_test {

// "box:TEXT" when the box shows a text and "closebox" when the shown text goes: a queued text
// that follows it on the player's close is "closebox" then its own "box:TEXT". "reveal:TEXT"
// for the banner. The pointers: "arrow:construction", "arrow:tradeship", "closemenu" (the map in
// view) and "param:1" (the objectives button pulses: the set can be claimed).
class Screen : public ChainedEvents {
public:
    explicit Screen(Colony& colony) : ChainedEvents(colony), open_(colony.IsMessageShown()) {}

    void MessageShown(const std::string& text) override {
        if (open_) calls.push_back("closebox");
        calls.push_back("box:" + text);
        open_ = true;
        ChainedEvents::MessageShown(text);
    }
    void MessageClosed() override {
        calls.push_back("closebox");
        open_ = false;
        ChainedEvents::MessageClosed();
    }
    void Revealed(const std::string& text) override {
        calls.push_back("reveal:" + text);
        ChainedEvents::Revealed(text);
    }
    void Guide(GuideCue cue) override {
        switch (cue) {
            case GuideCue::ConstructionMenu: calls.push_back("arrow:construction"); break;
            case GuideCue::TradeShip: calls.push_back("arrow:tradeship"); break;
            case GuideCue::CloseMenus: calls.push_back("closemenu"); break;
            case GuideCue::ObjectivesComplete: calls.push_back("param:1"); break;
        }
        ChainedEvents::Guide(cue);
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;

private:
    bool open_;
};

// The three services on one log; installed on the colony for the object's lifetime.
class Services : public AdPort, public GamesPort, public AnalyticsPort {
public:
    explicit Services(Colony& colony) : colony_(colony) {
        colony.services.SetAds(this);
        colony.services.SetGames(this);
        colony.services.SetAnalytics(this);
    }
    ~Services() override {
        colony_.services.SetAds(nullptr);
        colony_.services.SetGames(nullptr);
        colony_.services.SetAnalytics(nullptr);
    }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    void RequestInterstitial() override { calls.push_back("interstitial"); }
    void RequestRewarded() override { calls.push_back("rewarded"); }
    void UpdateLeaderboardScore(int index, std::int64_t score) override {
        calls.push_back("score:" + std::to_string(index) + ":" + std::to_string(score));
    }
    void CustomEvent(const std::string& name, const std::vector<AnalyticsValue>& values) override {
        calls.push_back("event:" + name);
        events.push_back(values);
    }

    std::vector<std::string> calls;
    std::vector<std::vector<AnalyticsValue>> events;

private:
    Colony& colony_;
};

}  // namespace progress_test
