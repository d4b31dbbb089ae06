#pragma once
// Recording stand-ins for the screen and the services as the progress rules see them. The HUD
// keeps a message box with a queue as the real one does; every call goes to one shared log, so
// that tests can check the order of effects across the HUD and the menus.

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "sim/services_port.h"
#include "sim/ports.h"

namespace progress_test {

class BoxHud : public HudPort {
public:
    explicit BoxHud(std::vector<std::string>& log) : log_(log) { Ports::SetHud(this); }
    ~BoxHud() override { Ports::SetHud(nullptr); }
    BoxHud(const BoxHud&) = delete;
    BoxHud& operator=(const BoxHud&) = delete;

    void ShowMessageBox(const std::string& text) override {
        log_.push_back("box:" + text);
        if (open)
            queued.push_back(text);
        else
            open = true;
    }
    void CloseMessageBox() override {
        log_.push_back("closebox");
        if (queued.empty())
            open = false;
        else
            queued.pop_front();
    }
    bool IsMessageBoxActive() const override { return open; }
    void ShowRevealAnim(const std::string& text) override { log_.push_back("reveal:" + text); }

    bool open = false;
    std::deque<std::string> queued;

private:
    std::vector<std::string>& log_;
};

class HintMenus : public MenuPort {
public:
    explicit HintMenus(std::vector<std::string>& log) : log_(log) { Ports::SetMenu(this); }
    ~HintMenus() override { Ports::SetMenu(nullptr); }
    HintMenus(const HintMenus&) = delete;
    HintMenus& operator=(const HintMenus&) = delete;

    void CloseMenu() override { log_.push_back("closemenu"); }
    void ShowConstructionArrow() override { log_.push_back("arrow:construction"); }
    void ShowTradeShipArrow() override { log_.push_back("arrow:tradeship"); }
    void SetObjectivesButtonParam(int value) override { log_.push_back("param:" + std::to_string(value)); }

private:
    std::vector<std::string>& log_;
};

// The HUD and the menus on one log.
struct Screen {
    std::vector<std::string> calls;
    BoxHud hud{calls};
    HintMenus menus{calls};

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class Services : public AdPort, public GamesPort, public AnalyticsPort {
public:
    Services() {
        ServicePorts::SetAds(this);
        ServicePorts::SetGames(this);
        ServicePorts::SetAnalytics(this);
    }
    ~Services() override { ServicePorts::Reset(); }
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
};

}  // namespace progress_test
