/*
 * Sells upgrade steps for a ship. Buy finds the level field, refuses an unknown upgrade or a
 * finished one, and lets CanUpgrade take the credits; the level rises only after the payment went
 * through. A refusal at any point leaves both the credits and the level as they were.
 */
#include "trade/upgrades.h"

#include "persist/labels.h"
#include "sim/colony.h"
#include "trade/ship_math.h"

// Negative, as it is added to the credits: -5000 from level 0, -25000 from level 4.
float SpaceshipUpgrades::Price(int level) {
    return static_cast<float>(ShipMath::Wrap(-5000 * int64_t{level} - 5000));
}

ActionResult SpaceshipUpgrades::CanUpgrade(Colony& colony, int level) {
    SaveData& data = colony.data;
    const float price = Price(level);
    // The price is negative, so the sum is what would be left; spending down to exactly 0 is
    // allowed.
    if (data.credit + price >= 0.0f) {
        data.AddCredit(price);
        return ActionResult::Done(-price);
    }
    // The resource's own name, as the other shortfall alerts name their resource.
    return ActionResult::Refused("the credits are short", Labels::Get("NOT_ENOUGH_XX0", "Credits"));
}

int* SpaceshipUpgrades::Level(Spaceship& ship, int upgrade) {
    switch (upgrade) {
        case SlotCapacity:
            return &ship.UpgradeSlotCapacity;
        case FuelCapacity:
            return &ship.UpgradeFuelCapacity;
        case FuelConsumption:
            return &ship.UpgradeFuelConsumption;
        case Time:
            return &ship.UpgradeTime;
        default:
            return nullptr;
    }
}

ActionResult SpaceshipUpgrades::Buy(Colony& colony, Spaceship& ship, int upgrade) {
    int* level = Level(ship, upgrade);
    if (!level) return ActionResult::Refused("no upgrade " + std::to_string(upgrade));
    // A save file may carry a level past the last step; it is treated as complete.
    if (*level >= MaxLevel) return ActionResult::Refused("the upgrade is complete");
    ActionResult paid = CanUpgrade(colony, *level);
    if (!paid) return paid;
    *level += 1;
    return paid;
}
