#pragma once
// The alerts menu: the colony's eight most recent alerts, newest first, one row each.

#include <array>

#include "engine/scene.h"
#include "sim/building.h"

class MenuScriptAlerts : public engine::Behaviour {
public:
    static constexpr int kRows = 8;

    // Loads the "menu_alerts" layout (root node "MenuAlerts") and adds the controller to it.
    static MenuScriptAlerts& Install(engine::Scene& scene);

    engine::Node* txtTitle = nullptr;
    std::array<engine::Node*, kRows> items{};

    void Start() override;  // the title, and the close button
    // Shows a row for every recorded alert and hides the rest; on opening and every step.
    void SetAndTick();
    void FillItem(int i, const Alert& alert);
};
