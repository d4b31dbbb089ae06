#pragma once
// One slot view of the cargo menu: a burst of particles where the player tapped.

#include "engine/scene.h"

class TradeMenuItemScript : public engine::Behaviour {
  public:
    const engine::Node* vfxClicked = nullptr;  // the effect's template; nothing to show when unset
    engine::Node* origin = nullptr;            // where the effect appears

    // A copy of the effect at the origin, as its first child, removed once its last particle is gone.
    void Clicked();
};
