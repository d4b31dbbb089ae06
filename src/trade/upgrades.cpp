#include "trade/upgrades.h"

#include "persist/labels.h"
#include "sim/ports.h"
#include "trade/ship_math.h"

float SpaceshipUpgrades::Price(int level) {
    return static_cast<float>(ShipMath::Wrap(-5000 * int64_t{level} - 5000));
}

bool SpaceshipUpgrades::CanUpgrade(int level) {
    SaveData& data = SaveData::Instance();
    const float price = Price(level);
    if (data.credit + price >= 0.0f) {
        data.AddCredit(price);
        return true;
    }
    // The resource's own name, as the other shortfall alerts name their resource.
    Ports::Hud().ShowAlert(Labels::Get("NOT_ENOUGH_XX0", "Credits"));
    return false;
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

bool SpaceshipUpgrades::Buy(Spaceship& ship, int upgrade) {
    int* level = Level(ship, upgrade);
    if (!level) return false;
    // A save file may carry a level past the last step; it is treated as complete.
    if (*level >= MaxLevel) return false;
    if (!CanUpgrade(*level)) return false;
    *level += 1;
    return true;
}
