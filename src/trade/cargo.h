#pragma once
// Cargo trading with a landed ship: one tap moves one portion of goods between the colony's
// storages and a ship slot and settles the credits at once. The cargo menu calls these and
// redraws; the rules and their refusals (alerts through Ports::Hud) live here.

#include "sim/save_data.h"

struct Cargo {
    // Workers come aboard ten at a time, whatever the portion of goods.
    static constexpr float WorkersPerTap = 10.0f;

    // The most a sell slot takes: the ship's SlotCapacity, or the ordered amount on a contract ship.
    static float SellLimit(const Spaceship& ship, const SpaceshipSlot& slot);

    // One purchase from buy slot x into the colony's storages, charged even into debt. Returns the
    // amount moved; 0 when refused (empty slot, workers not allowed, no free storage) or x is not
    // a slot.
    static float Buy(Spaceship& ship, int x);
    // One sale from the colony into sell slot x, paid at once with trade experience. Returns the
    // amount moved; 0 when nothing moved (no goods in the slot, slot full, colony has none,
    // workers) or x is not a slot.
    static float Sell(Spaceship& ship, int x);
};
