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
    engine::Node* txtNone = nullptr;  // in place of the rows while the colony has no alert
    std::array<engine::Node*, kRows> items{};

    void Start() override;  // the title, the empty list's line and the close button
    // Shows a row for every recorded alert and hides the rest, or the empty list's line when there
    // is none; on opening and every step.
    void SetAndTick();
    void FillItem(int i, const Alert& alert);
};
