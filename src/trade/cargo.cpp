#include "trade/cargo.h"

#include <algorithm>

#include "persist/labels.h"
#include "progress/experience.h"
#include "rules/resources.h"
#include "sim/ports.h"

using R = Enums::Resource;

namespace {
bool IsSlot(const std::vector<SpaceshipSlot>& slots, int x) {
    return x >= 0 && x < static_cast<int>(slots.size());
}
}  // namespace

float Cargo::SellLimit(const Spaceship& ship, const SpaceshipSlot& slot) {
    return ship.IsSpaceshipContract ? slot.Capacity : ship.SlotCapacity();
}

float Cargo::Buy(Spaceship& ship, int x) {
    if (!IsSlot(ship.SlotsBuy, x)) return 0.0f;
    SpaceshipSlot& slot = ship.SlotsBuy[x];
    const R goods = slot.ResourceType;
    if (slot.Stored == 0.0f) {
        Ports::Hud().ShowAlert(Labels::Get("MSG_SPACESHIP_SLOT_EMPTY"));
        return 0.0f;
    }
    float amount = goods == R::Workers ? WorkersPerTap : ship.SlotAddValue();
    amount = std::min(amount, slot.Stored);
    // Shows its own alert and message box when hiring is not allowed.
    if (goods == R::Workers && !SaveData::Instance().CanHireWorkers()) return 0.0f;

    const Resource& res = Resources::Get(goods);
    const float free = res.Storage() - res.Stored;
    // A colony holding more than it can store (storages demolished) has no room either; a
    // negative purchase would pay the colony for goods it gives away.
    if (free <= 0.0f) {
        Ports::Hud().ShowAlert(Labels::Get("NOT_ENOUGH_STORAGE", Labels::Get(Enums::Name(goods))));
        return 0.0f;
    }
    amount = std::min(amount, free);
    const float price = res.PriceBuy;

    SaveData& data = SaveData::Instance();
    data.AddCredit(amount * price);
    data.UpdateStorages(goods, amount);
    slot.Stored -= amount;
    slot.TotalTraded += amount;
    if (goods == R::Workers) Experience::AddXp(Enums::ExperienceType::WORKERS, amount);
    return amount;
}

float Cargo::Sell(Spaceship& ship, int x) {
    if (!IsSlot(ship.SlotsSell, x)) return 0.0f;
    SpaceshipSlot& slot = ship.SlotsSell[x];
    const R goods = slot.ResourceType;
    if (goods == R::None) return 0.0f;
    const float limit = SellLimit(ship, slot);
    if (slot.Stored >= limit) return 0.0f;
    float amount = std::min(ship.SlotAddValue(), limit - slot.Stored);

    const Resource& res = Resources::Get(goods);
    if (amount > res.Stored && res.Stored > 0.0f) amount = res.Stored;
    if (!Resources::CanConsume(goods, -amount)) {
        Ports::Hud().ShowAlert(Labels::Get("NOT_ENOUGH_XX0", Labels::Get(Enums::Name(goods))));
        return 0.0f;
    }
    if (goods == R::Workers) return 0.0f;  // workers are never sold
    const float price = res.PriceSell;

    SaveData& data = SaveData::Instance();
    data.UpdateStorages(goods, -amount);
    slot.Stored += amount;
    slot.TotalTraded += amount;
    const float income = price * amount;
    data.AddCredit(income);
    Experience::AddXp(Enums::ExperienceType::TRADE, income);
    return amount;
}
