// The ships' life cycle: refuelling, lift-off, flight, landing and the contract deadline.

#include "persist/format.h"
#include "persist/labels.h"
#include "rules/core.h"
#include "sim/colony.h"
#include "trade/orders.h"
#include "trade/ship_math.h"

using R = Enums::Resource;
using State = Enums::SpaceshipState;
using ShipMath::Wrap;

namespace {
// StartLaunch sets this countdown; Launch follows when it runs out.
constexpr int kLiftOffSeconds = 10;
constexpr int kApproachSound = 7;  // seconds before touchdown
// Seconds before touchdown at which StartLand prepares the cargo or the new order, while the ship
// is still LAUNCHED.
constexpr int kLandingStart = 4;
constexpr int kAlarmAt = 121;  // old countdown value: two minutes are left
constexpr float kHappinessToStay = 50.0f;

// Gives the total of the first slot with this type; later slots of the same type are not added.
// Without a match the result is 0.
float TotalOf(const std::vector<SpaceshipSlot>& slots, R type) {
    for (const auto& slot : slots)
        if (slot.ResourceType == type) return slot.TotalTraded;
    return 0.0f;
}
}  // namespace

int Spaceship::TravelTime() const {
    return Wrap(Core::SPACESHIP_TRAVEL_TIME - int64_t{UpgradeTime} * Core::SPACESHIP_TRAVEL_TIME_UPGRADE);
}

float Spaceship::FuelCapacity() const {
    return static_cast<float>(
        Wrap(Core::SPACESHIP_FUEL_CAPACITY + int64_t{UpgradeFuelCapacity} * Core::SPACESHIP_FUEL_CAPACITY_UPGRADE));
}

// A travel time level cancels one fuel consumption level, so a faster ship burns more per second.
// With consumption at 3 and time at 1, two steps are taken off the base rate; with both equal the
// base rate holds.
float Spaceship::FuelConsumption() const {
    const int levels = Wrap(int64_t{UpgradeFuelConsumption} - UpgradeTime);
    return Core::SPACESHIP_FUEL_CONSUMPTION - Core::SPACESHIP_FUEL_CONSUMPTION_UPGRADE * static_cast<float>(levels);
}

float Spaceship::SlotCapacity() const {
    return static_cast<float>(
        Wrap(Core::SPACESHIP_SLOT_CAPACITY + int64_t{UpgradeSlotCapacity} * Core::SPACESHIP_SLOT_CAPACITY_UPGRADE));
}

float Spaceship::SlotAddValue() const { return SlotCapacity() * 0.2f; }

// The state alone is not enough: at a countdown of 0 Tick returns at once and pumps nothing more,
// so CanLaunch need not wait.
bool Spaceship::IsRefueling() const { return State == State::REFUELING && TimeRemain > 0; }

bool Spaceship::IsFueled() const { return FuelAmount >= FuelCapacity(); }

bool Spaceship::CanOpenMenu() const { return State != State::LAUNCHING && State != State::LAUNCHED; }

// Tick burns FuelConsumption once per second of flight, so the product is the fuel of the whole
// trip. The tank must hold more than that; exactly as much is refused.
bool Spaceship::CanLaunch() const {
    return !IsRefueling() && FuelAmount > FuelConsumption() * static_cast<float>(TravelTime());
}

// Slots without capacity are passed over, so an order of two lines is full once those two are. The
// comparison is exact, and with no slot to fill the answer is true.
bool Spaceship::IsSellSlotsFull() const {
    for (const auto& slot : SlotsSell)
        if (slot.Capacity > 0.0f && slot.Stored != slot.Capacity) return false;
    return true;
}

float Spaceship::TotalBought(R _resourceType) const { return TotalOf(SlotsBuy, _resourceType); }

float Spaceship::TotalSold(R _resourceType) const { return TotalOf(SlotsSell, _resourceType); }

// Runs one second of the ship's cycle. The countdown is lowered first, and the state then decides
// what its new or old value sets off; a called method may start the next countdown.
void Spaceship::Tick(Colony& colony) {
    // 0 means that nothing is pending. A landed trade ship rests here until StartRefueling or
    // StartLaunch sets a new countdown.
    if (TimeRemain == 0) return;
    const int old = TimeRemain;
    TimeRemain = Wrap(int64_t{TimeRemain} - 1);

    switch (State) {
        case State::REFUELING: {
            const auto speed = static_cast<float>(Core::SPACESHIP_REFUEL_SPEED);
            // The check comes before the withdrawal, so a second that cannot be paid takes nothing
            // from the stores and the fuel already in the tank stays.
            if (const auto shortfall = colony.resources.CheckCost(R::Fuel, -speed)) {
                // Refuelling stops and the player hears why.
                colony.WarnLabel(shortfall->label, shortfall->resource);
                State = State::LANDED;
                TimeRemain = 0;
                break;
            }
            colony.UpdateStorages(R::Fuel, -speed);
            FuelAmount += speed;
            // The full tank, not the end of the countdown, makes the ship READY. The last portion
            // may overshoot, so the amount is cut to the capacity.
            if (FuelAmount >= FuelCapacity()) {
                FuelAmount = FuelCapacity();
                State = State::READY;
                TimeRemain = 0;
            }
            break;
        }
        case State::LAUNCHED:
            // Contract ships burn fuel too; nobody reads their tank.
            FuelAmount -= FuelConsumption();
            // These compare the lowered countdown: the sound comes with 7 seconds left, StartLand
            // with 4 and FinishLand with 0.
            if (TimeRemain == kApproachSound)
                colony.events().SoundPlayed("rocket_start");
            else if (TimeRemain == kLandingStart)
                StartLand(colony);
            else if (TimeRemain == 0)
                FinishLand(colony);
            break;
        case State::LAUNCHING:
            // Launch replaces the countdown with the flight time, so the first fuel is burnt on
            // the next tick.
            if (old == 1) Launch(colony);
            break;
        default:
            // Only a contract ship waits against a deadline.
            if (!IsSpaceshipContract) break;
            if (old == kAlarmAt) {
                colony.events().SoundPlayed("alarm");
                colony.ShowLabel("MSG_ALARM_ORDER");
            } else if (old == 1) {
                // The penalty is stored as a negative number, so adding it takes credits away.
                colony.data.AddCredit(CreditPenalty);
                colony.ShowLabel("MSG_FAILED_ORDER", {Format::Number(CreditPenalty, "0")});
                // The failed order leaves with the ship; StartLand puts a new one in its place
                // when the ship comes back.
                StartLaunch(colony);
            }
            break;
    }
}

void Spaceship::StartRefueling() {
    State = State::REFUELING;
    TimeTotal = ShipMath::Truncate((FuelCapacity() - FuelAmount) / static_cast<float>(Core::SPACESHIP_REFUEL_SPEED));
    TimeRemain = TimeTotal;
}

void Spaceship::StartLaunch(Colony& colony) {
    TimeRemain = kLiftOffSeconds;
    TimeTotal = kLiftOffSeconds;
    // Set before the event goes out, so a listener already sees a ship whose menu can't be opened.
    State = State::LAUNCHING;
    colony.events().ShipLeaving(Index);
    // Unhappy workers leave with the ship.
    if (colony.kpi.Happiness < kHappinessToStay) colony.FireWorkers();
}

void Spaceship::Launch(Colony& colony) {
    State = State::LAUNCHED;
    // Contract ships ignore the travel time upgrades. Their flights last a multiple of ten
    // seconds, 300 at the least for a draw of 30.
    const int flight = IsSpaceshipContract ? 10 * colony.random.Range(30, 54) : TravelTime();
    TimeTotal = flight;
    TimeRemain = flight;
    colony.events().SoundPlayed("rocket_start");
    colony.events().ShipLaunched(Index);
}

// Runs shortly before touchdown. A contract ship gets its penalty and a new order; a trade ship
// gets its buy slots filled and its sell slots emptied.
void Spaceship::StartLand(Colony& colony) {
    colony.events().ShipLanding(Index);
    if (IsSpaceshipContract) {
        const int64_t level = colony.data.Xp.Level;
        // The penalty is fixed here, so levels gained while the ship waits don't change it. At
        // level 4 it is -(150 * 4 + 500) = -1100.
        CreditPenalty = static_cast<float>(Wrap(-(150 * level + 500)));
        SlotsSell = GetSpaceshipOrder(colony.data.Xp.Level, colony.random);
        return;
    }
    // Workers have a capacity of their own that slot upgrades don't raise.
    for (auto& slot : SlotsBuy)
        slot.Stored = slot.ResourceType == R::Workers ? static_cast<float>(Core::SPACESHIP_SLOT_WORKER_CAPACITY)
                                                      : SlotCapacity();
    for (auto& slot : SlotsSell) slot.Stored = 0.0f;
}

void Spaceship::FinishLand(const Colony& colony) {
    State = State::LANDED;
    // The deadline grows with the level: at level 5 it is 10 * 5 + 180 = 230 seconds, so the alarm
    // sounds after 110. A trade ship keeps 0 and waits without limit.
    if (IsSpaceshipContract) TimeRemain = Wrap(10 * int64_t{colony.data.Xp.Level} + 180);
}
