#pragma once
// The trade ship's four upgrades, five steps each, bought with credits. The derived values of
// Spaceship turn the levels into capacities, burn and travel time.

#include "sim/action_result.h"
#include "sim/save_data.h"

class Colony;

struct SpaceshipUpgrades {
    static constexpr int Count = 4;
    static constexpr int MaxLevel = 5;
    enum Upgrade { SlotCapacity = 0, FuelCapacity = 1, FuelConsumption = 2, Time = 3 };

    // The credit change of the step from level n: -5000 n - 5000.
    static float Price(int level);
    // Pays for the step from level when the colony can afford it; otherwise the warning says that
    // credits are short and nothing is paid.
    static ActionResult CanUpgrade(Colony& colony, int level);
    // The level field of an upgrade (0 to 3); nothing for another number.
    static int* Level(Spaceship& ship, int upgrade);
    // One step of an upgrade: nothing at level 5, else paid and the level raised.
    static ActionResult Buy(Colony& colony, Spaceship& ship, int upgrade);
};
