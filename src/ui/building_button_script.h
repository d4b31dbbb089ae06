#pragma once
// The slot button of one map slot: it takes the taps on the slot's diamond and, through its
// unseen "Roof" (the building's picture, hit where it is opaque), those on the building standing
// there; it carries the yes and no buttons shown while the slot is the chosen place of a new
// building.

#include "engine/scene.h"

class BuildingButtonScript : public engine::Behaviour {
public:
    engine::Node* BtnYes = nullptr;
    engine::Node* BtnNo = nullptr;
    engine::Node* Roof = nullptr;
    int slot = -1;  // its place among the map's slot buttons

    // Adds the script to a slot button made from the "SlotButton" template and finds its parts.
    static BuildingButtonScript& Attach(engine::Scene& scene, engine::Node& button, int slot);

    // Wires the yes and no buttons the first time the slot button is shown.
    void Start() override;
    // The picture of the building on the slot, or nothing for an empty slot.
    void SetRoof(engine::Sprite* picture);
    // While shown, the slot button is raised over the others, so the roofs in front of the slot
    // leave its yes and no buttons free.
    void ShowYesNoButtons();
    void HideYesNoButtons();
    bool YesNoShown() const;
    void YesClicked();

private:
    // Moves the slot button to a place in its container (-1: last, drawn and hit over the rest).
    void PlaceAmongSlots(int index);
    bool wired_ = false;
};
