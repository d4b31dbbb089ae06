#pragma once
// The colony scene: the map with its slots and ships under the panning camera, the HUD and the
// menu panels over it, GameManager's start-up and its loop. Closing the window while it runs
// saves the settings and the colony, as the settings menu's save-and-exit does.

#include <optional>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "game/game_manager.h"
#include "sim/time_manager.h"
#include "services/ad_manager.h"

namespace engine {
class App;
}
class GameView;
class SpaceshipManager;
class PanZoomManager;

class ColonyScene : public engine::Scene {
public:
    static constexpr int BuildIndex = 1;
    // Delete the save files before the next load (the scene setting ResetGame); used once.
    static bool resetGame;
    // Off for play that nobody watches (--headless --seconds): the slots get no pictures or
    // buttons, so a frame costs little; the rules and the loop are the same.
    static bool withMapViews;

    void Build() override;
    void Start() override;
    void OnApplicationQuit() override;
    // The map's and the ships' pictures, read while the scene loads in the background.
    std::vector<std::string> Preload() const override;

    // The start-up of the colony; run by the scene's last behaviour, after the HUD's start.
    void StartUp();

    bool StartedUp() const { return startedUp_; }
    // Set from Start on; the GameManager of this scene.
    GameManager& game() { return *game_; }
    GameView* view() { return view_; }
    SpaceshipManager* ships() { return ships_; }
    PanZoomManager* panZoom() { return panZoom_; }

    // Frames of the app until this many more steps of play have run (or the loop stops).
    static void RunSteps(engine::App& app, long long steps);

private:
    std::optional<GameManager> game_;
    std::optional<TimeManager> clock_;
    std::optional<AdManager> ads_;
    GameView* view_ = nullptr;
    SpaceshipManager* ships_ = nullptr;
    PanZoomManager* panZoom_ = nullptr;
    bool startedUp_ = false;
};
