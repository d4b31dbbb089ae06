#pragma once
// The desktop's keys on the colony screen: 1 to 7 stand for the HUD's menu buttons from left to
// right (a key clicks its button only where a tap would reach it, so what blocks a finger blocks
// the key), Space pauses and resumes. The map's keys (arrows, W A S D, + and -) are the camera's
// own (PanZoomManager); Escape is the back key (GameView); F11 is the window's.

#include "engine/scene.h"

class DesktopKeys : public engine::Behaviour {
public:
    // The HUD's menu buttons in the order of the keys 1 to 7.
    static constexpr const char* kMenuButtons[] = {"btnMenuExperience",   "btnMenuObjectives", "btnMenuAlerts",
                                                   "btnMenuConstruction", "btnMenuPerformance", "btnMenuResources",
                                                   "btnMenuSettings"};

    static DesktopKeys& Install(engine::Scene& scene);
    void Update() override;
};
