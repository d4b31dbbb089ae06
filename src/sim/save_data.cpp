/*
 * Drives the play clock, builds the starting colony and keeps the credit within bounds. Tick
 * carries seconds into minutes and minutes into hours, calling the handlers between the two
 * carries. SetDefaults rebuilds the building slots first, then puts up and stocks the starters,
 * because the later steps index into the filled list. Changes to credit go through AddCredit,
 * which relies on BoundCredit for the limits.
 */
#include "sim/save_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>


using R = Enums::Resource;
using S = Enums::BuildingState;

// ---- GameClock

void GameClock::Tick() {
    seconds += 1.0f;
    // An exact comparison works because seconds moves in whole steps, which a float holds exactly;
    // a fractional start value would step over 60 and never carry.
    if (seconds != 60.0f) return;
    seconds = 0.0f;
    minutes += 1.0f;
    if (eventEveryMin) eventEveryMin();
    // Read after the minute handler ran: the autosave comes before the shareholder cut.
    if (std::fmod(minutes, 5.0f) == 0.0f && eventEvery5Min) eventEvery5Min();
    // Carried only after the handlers, which therefore see minute 60 on the hour, and 60 is also a
    // multiple of five. TotalSeconds is unaffected: 60 * 60 equals one hour's 3600.
    if (minutes == 60.0f) {
        minutes = 0.0f;
        hours += 1.0f;
    }
}

float GameClock::TotalSeconds() const { return seconds + minutes * 60.0f + hours * 3600.0f; }

std::string GameClock::TimeString() const {
    const auto part = [](float v) { return fmt::format("{}{}", v < 10.0f ? "0" : "", v); };
    return part(hours) + ":" + part(minutes) + ":" + part(seconds);
}

// ---- SaveData

namespace {
Spaceship ContractShip(int index, int time) {
    Spaceship ship;
    ship.IsSpaceshipContract = true;
    ship.Index = index;
    ship.State = Enums::SpaceshipState::LAUNCHED;
    ship.TimeTotal = time;
    ship.TimeRemain = time;
    return ship;
}

// Both slot lists start with SlotCount blank entries, so they are cleared before the goods are
// appended; otherwise the ten goods would land in slots 10 to 19. A good has the same index in
// both lists, stocked only on the buy side.
Spaceship TradeShip() {
    struct Good {
        R type;
        float stored;
    };
    static constexpr Good goods[Spaceship::SlotCount] = {
        {R::Workers, 20},  {R::Concrete, 400}, {R::Tools, 400},        {R::Water, 400},    {R::Food, 400},
        {R::Oxygen, 400},  {R::Hydrogen, 400}, {R::Fuel, 400},         {R::PanteniteOre, 0}, {R::Pantenite, 0},
    };
    Spaceship ship;
    ship.IsSpaceshipContract = false;
    ship.FuelAmount = 400.0f;
    ship.Index = 2;
    ship.State = Enums::SpaceshipState::LANDED;
    ship.TimeTotal = 15;
    ship.TimeRemain = 0;
    ship.SlotsBuy.clear();
    ship.SlotsSell.clear();
    for (const auto& g : goods) {
        SpaceshipSlot buy;
        buy.ResourceType = g.type;
        buy.Stored = g.stored;
        ship.SlotsBuy.push_back(buy);
        SpaceshipSlot sell;
        sell.ResourceType = g.type;
        ship.SlotsSell.push_back(sell);
    }
    return ship;
}
}  // namespace

float SaveData::BoundCredit(float value) {
    // Tested first because clamp compares, and every comparison with a NaN is false, so it would
    // come through unchanged.
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, CREDIT_MIN, CREDIT_MAX);
}

void SaveData::AddCredit(float change) {
    if (std::isnan(change)) return;
    credit = BoundCredit(credit + change);
}

// Replaces the buildings, alerts, history and ships only. Credit, Xp, Log, Time and the objectives
// keep what they held, so a full restart needs a fresh record.
void SaveData::SetDefaults() {
    Buildings.clear();
    Buildings.reserve(Core::GridTotal);
    for (int i = 0; i < Core::GridTotal; ++i) {
        Building b(i);
        b.Index = static_cast<int>(Buildings.size());
        Buildings.push_back(std::move(b));
    }
    Alerts = {};
    history.Clear();

    const int starters[] = {230, 232, 233};
    Buildings[230].ID = "SERVER";
    Buildings[232].ID = "CONCRETESTORAGE";
    Buildings[233].ID = "TOOLSTORAGE";
    for (int i : starters) Buildings[i].StartConstruction(Buildings[i].ID, BuildingLastCount(Buildings[i].ID) + 1);
    for (int i : starters) Buildings[i].CompleteConstruction();
    Buildings[232].StorageAdd(R::Concrete, 400.0f);
    Buildings[233].StorageAdd(R::Tools, 600.0f);

    Spaceship0 = ContractShip(0, 720);
    Spaceship1 = ContractShip(1, 960);
    Spaceship2 = TradeShip();
}

int SaveData::BuildingAvailableCount(const std::string& id) const {
    int count = 0;
    for (const auto& b : Buildings)
        if (b.ID == id && (b.State == S::STARTED || b.State == S::PAUSED)) ++count;
    return count;
}

// The highest number in use rather than how many there are, so a new building does not repeat one
// after a gap: with 1 and 3 standing this gives 3, and the next becomes 4.
int SaveData::BuildingLastCount(const std::string& id) const {
    int last = 0;
    for (const auto& b : Buildings)
        if (b.ID == id && b.Count > last) last = b.Count;
    return last;
}
