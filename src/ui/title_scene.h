#pragma once
// The title scene: the title screen and its controller, MainMenuManager.

#include <string>
#include <vector>

#include "engine/scene.h"

class GamesPort;

class TitleScene : public engine::Scene {
public:
    static constexpr int BuildIndex = 0;
    // games: the run's games service for the leaderboard button; nullptr: none.
    explicit TitleScene(GamesPort* games = nullptr) : games_(games) {}
    GamesPort* games() const { return games_; }

    void Build() override;
    std::vector<std::string> Preload() const override { return {"Sprites/mainmenu/"}; }

private:
    GamesPort* games_;
};
