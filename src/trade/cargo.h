#pragma once
// Trade with a landed ship: one tap moves one portion of goods between the colony's storages and
// a ship slot and settles the credits at once; the cargo menu's refuel and launch buttons. The
// cargo menu calls these and shows what they answer.

#include "sim/action_result.h"
#include "sim/save_data.h"

class Colony;

struct Cargo {
    // Workers come aboard ten at a time, whatever the portion of goods.
    static constexpr float WorkersPerTap = 10.0f;

    // The most a sell slot takes: the ship's SlotCapacity, or the ordered amount on a contract ship.
    static float SellLimit(const Spaceship& ship, const SpaceshipSlot& slot);

    // One purchase from buy slot x into the colony's storages, charged even into debt. amount:
    // what moved. Refused: an empty slot, workers not allowed, no free storage, x not a slot.
    static ActionResult Buy(Colony& colony, Spaceship& ship, int x);
    // One sale from the colony into sell slot x, paid at once with trade experience. amount: what
    // moved. Refused: no goods in the slot, slot full, the colony has none, workers, x not a slot.
    static ActionResult Sell(Colony& colony, Spaceship& ship, int x);

    // The trade ship's refuel button: shown while it is landed and not ready to fly.
    static ActionResult Refuel(Colony& colony, Spaceship& ship);
    // The launch button: a contract ship leaves once its order is filled; the trade ship when it
    // has the fuel for the trip (also once refuelled).
    static ActionResult Launch(Colony& colony, Spaceship& ship);
    static bool LaunchOffered(const Spaceship& ship);
};
