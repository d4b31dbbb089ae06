#pragma once
// Plays the colony scene without a screen: the start-up, frames at 30 per second of scene time
// (frame n at n/30 s), script files of game commands, the closing save and a summary line.

#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sim/game_commands.h"
#include "sim/game_manager.h"
#include "sim/ports.h"
#include "sim/time_manager.h"

class HeadlessPlay : private HudPort, private MapPort, private CommandScreen {
public:
    // Installs itself as the HUD and the map view for its lifetime.
    HeadlessPlay();
    ~HeadlessPlay() override;
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    void StartUp(bool resetGame);
    void RunFrames(long long count);
    // Frames until that many more steps have run.
    void RunSteps(long long count);
    // What the settings menu's save-and-exit does: the settings, then the game.
    void SaveAndExit();
    // "play time 00:20:00, credit 24000, level 1, buildings: 3 started, 0 paused, 0 stopped, 0 constructing"
    std::string Summary() const;

    // Runs a script: "wait SECONDS", "frames N", "quit", the game commands, '#' comments and
    // blank lines. Command output goes to out; the first error (naming file and line) goes to err
    // and ends the run. Answers the exit status.
    int RunScript(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err);

    GameManager game;
    TimeManager clock;

private:
    void ShowAlert(const std::string& text) override { alerts.push_back(text); }
    void ShowYesNoButtons(int index) override { yesNoSlot = index; }
    void HideYesNoButtons(int index) override {
        if (yesNoSlot == index) yesNoSlot = -1;
    }
    bool YesNoShown(int slot) const override { return yesNoSlot == slot; }
    std::vector<std::string> TakeAlerts() override { return std::exchange(alerts, {}); }

    long long frame = 0;
    int yesNoSlot = -1;
    std::vector<std::string> alerts;
};
