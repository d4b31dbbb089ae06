/*
 * Moves goods between a ship's slots and the colony's storages, and decides when a ship may refuel
 * or launch. Buy and Sell share one pattern: check the slot, shrink the portion to what both sides
 * allow, then update credit, storages, slot and experience together. The checks come before the
 * first of those updates, so a refused trade moves no goods or credit. Launch relies on
 * LaunchOffered, so the button and the action follow the same rule.
 */
#include "trade/cargo.h"

#include <algorithm>

#include "persist/labels.h"
#include "sim/colony.h"

using R = Enums::Resource;

namespace {
bool IsSlot(const std::vector<SpaceshipSlot>& slots, int x) {
    return x >= 0 && x < static_cast<int>(slots.size());
}

ActionResult NoSlot(int x) { return ActionResult::Refused("no slot " + std::to_string(x)); }
}  // namespace

float Cargo::SellLimit(const Spaceship& ship, const SpaceshipSlot& slot) {
    return ship.IsSpaceshipContract ? slot.Capacity : ship.SlotCapacity();
}

ActionResult Cargo::Buy(Colony& colony, Spaceship& ship, int x) {
    if (!IsSlot(ship.SlotsBuy, x)) return NoSlot(x);
    SpaceshipSlot& slot = ship.SlotsBuy[x];
    const R goods = slot.ResourceType;
    if (slot.Stored == 0.0f) return Colony::RefusedWith("the slot is empty", "MSG_SPACESHIP_SLOT_EMPTY");
    float amount = goods == R::Workers ? WorkersPerTap : ship.SlotAddValue();
    // The portion is cut twice, here by the ship's stock and below by the colony's room: a portion
    // of 50 with 30 in the slot and room for 20 moves 20.
    amount = std::min(amount, slot.Stored);
    // A refusal to hire also shows its message.
    if (goods == R::Workers)
        if (ActionResult hire = colony.CanHireWorkers(); !hire) return hire;

    const Resource& res = colony.resources.Get(goods);
    const float free = res.Storage() - res.Stored;
    // A colony holding more than it can store (storages demolished) has no room either; a
    // negative purchase would pay the colony for goods it gives away.
    if (free <= 0.0f)
        return Colony::RefusedWith("no free storage for " + Enums::Name(goods), "NOT_ENOUGH_STORAGE", R::None,
                                   Enums::Name(goods));
    amount = std::min(amount, free);
    const float price = res.PriceBuy;

    // The amount is added, not subtracted, so PriceBuy has to be negative for a purchase to cost
    // anything: 10 units at -3 change the credit by -30.
    colony.data.AddCredit(amount * price);
    colony.UpdateStorages(goods, amount);
    slot.Stored -= amount;
    slot.TotalTraded += amount;
    if (goods == R::Workers) colony.AddXp(Enums::ExperienceType::WORKERS, amount);
    return ActionResult::Done(amount);
}

ActionResult Cargo::Sell(Colony& colony, Spaceship& ship, int x) {
    if (!IsSlot(ship.SlotsSell, x)) return NoSlot(x);
    SpaceshipSlot& slot = ship.SlotsSell[x];
    const R goods = slot.ResourceType;
    if (goods == R::None) return ActionResult::Refused("the slot takes no goods");
    const float limit = SellLimit(ship, slot);
    if (slot.Stored >= limit) return ActionResult::Refused("the slot is full");
    // The full check above keeps this difference positive. With a limit of 100, 95 stored and a
    // portion of 50, only 5 go aboard.
    float amount = std::min(ship.SlotAddValue(), limit - slot.Stored);

    const Resource& res = colony.resources.Get(goods);
    // A short stock is sold to the last unit. An empty one leaves the amount whole, so that
    // CanConsume is asked about a real quantity instead of zero.
    if (amount > res.Stored && res.Stored > 0.0f) amount = res.Stored;
    if (!colony.resources.CanConsume(goods, -amount))
        return Colony::RefusedWith("the colony has no " + Enums::Name(goods), "NOT_ENOUGH_XX0", R::None,
                                   Enums::Name(goods));
    // Comes after the stock check, so a colony without workers gets the shortage answer instead of
    // this one.
    if (goods == R::Workers) return ActionResult::Refused("workers are never sold");
    const float price = res.PriceSell;

    colony.UpdateStorages(goods, -amount);
    slot.Stored += amount;
    slot.TotalTraded += amount;
    const float income = price * amount;
    colony.data.AddCredit(income);
    colony.AddXp(Enums::ExperienceType::TRADE, income);
    return ActionResult::Done(amount);
}

ActionResult Cargo::Refuel(Colony&, Spaceship& ship) {
    if (ship.IsSpaceshipContract) return ActionResult::Refused("a contract ship is not refuelled");
    if (ship.State != Enums::SpaceshipState::LANDED && ship.State != Enums::SpaceshipState::READY)
        return ActionResult::Refused("the ship is " + Enums::Name(ship.State));
    // StartRefueling is reached only from LANDED or READY with room in the tank, so a repeated tap
    // on a full ship changes nothing.
    if (ship.IsFueled()) return ActionResult::Refused("the tank is full");
    ship.StartRefueling();
    return ActionResult::Done();
}

bool Cargo::LaunchOffered(const Spaceship& ship) {
    if (!ship.CanOpenMenu()) return false;
    // While refuelling, the fuel alone decides and CanLaunch is not asked; the contract and trade
    // rules below apply to a ship that is not refuelling.
    if (ship.IsRefueling()) return ship.IsFueled();
    if (ship.IsSpaceshipContract) return ship.IsSellSlotsFull();
    return ship.CanLaunch();
}

ActionResult Cargo::Launch(Colony& colony, Spaceship& ship) {
    // The tests inside only pick the reason for a refusal already made, from the most general to
    // the last one left. A trade ship still filling its tank gets the fuel answer.
    if (!LaunchOffered(ship)) {
        if (!ship.CanOpenMenu()) return ActionResult::Refused("the ship is " + Enums::Name(ship.State));
        if (ship.IsSpaceshipContract) return ActionResult::Refused("the order is not filled");
        return ActionResult::Refused("the ship has not the fuel for the trip");
    }
    ship.StartLaunch(colony);
    return ActionResult::Done();
}
