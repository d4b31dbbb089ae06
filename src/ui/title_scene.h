#pragma once
// The title scene: the title screen and its controller, MainMenuManager.

#include <string>
#include <vector>

#include "engine/scene.h"

class TitleScene : public engine::Scene {
public:
    static constexpr int BuildIndex = 0;

    void Build() override;
    std::vector<std::string> Preload() const override { return {"Sprites/mainmenu/"}; }
};
