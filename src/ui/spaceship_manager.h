#pragma once
// The three ships on their landing pads beside the map: a button per ship that opens its cargo
// menu, and the pictures whose animation parameter "Param" plays the lift-off (1, the ship stays
// away) and the landing (0).

#include <vector>

#include "engine/scene.h"

class SpaceshipManager : public engine::Behaviour {
public:
    static constexpr int Ships = 3;

    std::vector<engine::Node*> btnMenuSpaceships;  // in ship order
    std::vector<engine::Node*> spaceshipObjects;   // in ship order

    // Builds the spaceport (ground, pads, ships, buttons) under the map's "Spaceport" node.
    static SpaceshipManager* Install(engine::Scene& scene);
    ~SpaceshipManager() override;

    // Once the colony is loaded: wires the buttons (each ship's and its HUD row "HudShipN") and
    // shows a ship that is away as away at once.
    void StartUp();
    void OnClick(int i);
    // The lift-off and the landing of a ship.
    void AnimateLaunch(int index);
    void AnimateLand(int index);

private:
    void Build();
};
