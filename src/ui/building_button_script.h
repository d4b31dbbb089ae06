#pragma once
// The slot button of one map slot: it takes the slot's taps and carries the yes and no buttons
// shown while the slot is the chosen place of a new building.

#include "engine/scene.h"

class BuildingButtonScript : public engine::Behaviour {
public:
    engine::Node* BtnYes = nullptr;
    engine::Node* BtnNo = nullptr;

    // Adds the script to a slot button made from the "SlotButton" template and finds its parts.
    static BuildingButtonScript& Attach(engine::Scene& scene, engine::Node& button);

    // Wires the yes and no buttons the first time the slot button is shown.
    void Start() override;
    void ShowYesNoButtons();
    void HideYesNoButtons();
    bool YesNoShown() const;
    void YesClicked();

private:
    bool wired_ = false;
};
