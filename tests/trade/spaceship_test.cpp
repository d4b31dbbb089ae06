/*
 * Steps ships through their states one second per Tick and checks time, fuel, cargo, credit and
 * events. A trip runs from refuelling on the ground through a ten-second lift-off and the flight,
 * with cargo and orders prepared four seconds before touchdown. Contract ships then face a
 * deadline, while the trade ship waits freely. The fixture puts a ship straight into the state a
 * test needs, and Recorder writes events of different kinds into one list so that their order can
 * be compared.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "persist/labels.h"
#include "rules/resources.h"
#include "support/clean_state.h"
#include "support/recording_ports.h"
#include "trade/orders.h"

using R = Enums::Resource;
using State = Enums::SpaceshipState;

namespace {

// Everything a ship shows, plays, closes and animates, in the order it happens.
class Recorder : public ChainedEvents {
public:
    explicit Recorder(Colony& colony) : ChainedEvents(colony) {}

    // The goods argument is dropped, so entries compare by text alone.
    void Warning(const std::string& text, Enums::Resource) override { calls.push_back("alert:" + text); }
    void MessageShown(const std::string& text) override { calls.push_back("box:" + text); }
    void SoundPlayed(const std::string& name) override { calls.push_back("sound:" + name); }
    void ShipLeaving(int) override { calls.push_back("close"); }  // the ship's menus close
    void ShipLaunched(int index) override { calls.push_back("launch:" + std::to_string(index)); }
    void ShipLanding(int index) override { calls.push_back("land:" + std::to_string(index)); }

    std::vector<std::string> calls;
};

// Fixture with an emptied colony at full happiness, which keeps workers from leaving in tests that
// are not about them. Contract and Trader change ships inside the colony's data, so
// UpdateSpaceships sees the same ones.
class SpaceshipTest : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
        colony.kpi.Happiness = 100.0f;
    }

    // Accepts 0 to 2 only; the index is not checked.
    Spaceship& Ship(int i) {
        SaveData& d = colony.data;
        Spaceship* ships[] = {&d.Spaceship0, &d.Spaceship1, &d.Spaceship2};
        return *ships[i];
    }
    // Sets just these fields. Slots, fuel, upgrades and penalty keep their earlier values, so a
    // test that loops must set those it depends on.
    Spaceship& Contract(State state, int timeRemain) {
        Spaceship& s = colony.data.Spaceship0;
        s.Index = 0;
        s.IsSpaceshipContract = true;
        s.State = state;
        s.TimeRemain = timeRemain;
        return s;
    }
    // The default fuel of 400 is a full tank at upgrade level 0.
    Spaceship& Trader(State state, int timeRemain, float fuel = 400.0f) {
        Spaceship& s = colony.data.Spaceship2;
        s.Index = 2;
        s.IsSpaceshipContract = false;
        s.State = state;
        s.TimeRemain = timeRemain;
        s.FuelAmount = fuel;
        return s;
    }
    // A fuel storage on slot 0 holding that much; the registry totals follow.
    void ColonyFuel(float amount) {
        Building& store = Place(colony, 0, "FUELSTORAGE");
        store.Stored = amount;
        colony.UpdateResource(R::Fuel);
    }
    void TickTimes(Spaceship& s, int n) {
        for (int i = 0; i < n; ++i) s.Tick(colony);
    }

    Resources& resources = colony.resources;
    Recorder rec{colony};
};

// Travel time is 120 less 10 per time level, the tank 400 plus 100 per level, a slot 500 plus 250
// per level, and a portion a fifth of the slot. Fuel burn starts at 2, falls by 0.25 per
// consumption level and rises by 0.25 per time level. In the last row that is 2 - 0.25 + 1 = 2.75.
TEST_F(SpaceshipTest, DerivedValuesFollowTheUpgradeLevels) {
    struct Case {
        int slot, fuelCap, fuelUse, time;
        int travel;
        float capacity, consumption, slotCapacity, addValue;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 120, 400, 2.0f, 500, 100},  {5, 5, 5, 5, 70, 900, 2.0f, 1750, 350},
        {0, 0, 5, 0, 120, 400, 0.75f, 500, 100}, {0, 0, 0, 5, 70, 400, 3.25f, 500, 100},
        {2, 3, 1, 4, 80, 700, 2.75f, 1000, 200},
    };
    for (const auto& c : cases) {
        Spaceship s;
        s.UpgradeSlotCapacity = c.slot;
        s.UpgradeFuelCapacity = c.fuelCap;
        s.UpgradeFuelConsumption = c.fuelUse;
        s.UpgradeTime = c.time;
        SCOPED_TRACE(testing::Message() << c.slot << c.fuelCap << c.fuelUse << c.time);
        EXPECT_EQ(s.TravelTime(), c.travel);
        EXPECT_EQ(s.FuelCapacity(), c.capacity);
        EXPECT_EQ(s.FuelConsumption(), c.consumption);
        EXPECT_EQ(s.SlotCapacity(), c.slotCapacity);
        EXPECT_EQ(s.SlotAddValue(), c.addValue);
    }
}

TEST_F(SpaceshipTest, MenuOpensExceptWhileLeavingOrAway) {
    Spaceship s;
    // Walks the whole enum, so a newly added state is tested as well and expected to open the
    // menu.
    for (const auto& v : Enums::Values<State>()) {
        s.State = v.value;
        EXPECT_EQ(s.CanOpenMenu(), v.value != State::LAUNCHING && v.value != State::LAUNCHED) << v.name;
    }
}

TEST_F(SpaceshipTest, CanLaunchNeedsMoreFuelThanTheTripBurnsAndNoRefuelling) {
    Spaceship s;  // burns 2 per second for 120 seconds
    s.State = State::LANDED;
    // Exactly the 240 the trip burns is not enough; the comparison is strict.
    s.FuelAmount = 240.0f;
    EXPECT_FALSE(s.CanLaunch());
    s.FuelAmount = 240.5f;
    EXPECT_TRUE(s.CanLaunch());
    s.State = State::REFUELING;
    // A running countdown blocks the launch even though the fuel would do. Once it reaches zero
    // the state alone no longer does.
    s.TimeRemain = 3;
    EXPECT_FALSE(s.CanLaunch());
    s.TimeRemain = 0;  // a finished refuelling that stopped short of full
    EXPECT_FALSE(s.IsRefueling());
    EXPECT_TRUE(s.CanLaunch());
    s.FuelAmount = 399.0f;
    EXPECT_FALSE(s.IsFueled());
    s.FuelAmount = 400.0f;
    EXPECT_TRUE(s.IsFueled());
}

TEST_F(SpaceshipTest, SellSlotsAreFullWhenEveryOrderedLineIsExactlyFull) {
    Spaceship s;
    // With no ordered line there is nothing left to fill, so the answer is true.
    EXPECT_TRUE(s.IsSellSlotsFull());  // no line has a capacity (the trade ship)
    s.SlotsSell[0].Capacity = 70.0f;
    s.SlotsSell[1].Capacity = 50.0f;
    s.SlotsSell[0].Stored = 70.0f;
    s.SlotsSell[1].Stored = 49.0f;
    EXPECT_FALSE(s.IsSellSlotsFull());
    s.SlotsSell[1].Stored = 50.0f;
    s.SlotsSell[5].Stored = 3.0f;  // goods in a slot that was not ordered do not count
    EXPECT_TRUE(s.IsSellSlotsFull());
}

// Tools stand in two slots, and the answer is 30 from slot 1, neither the 99 of slot 4 nor their
// sum. Bought and sold totals are looked up in separate lists, and goods not found give zero.
TEST_F(SpaceshipTest, TotalsComeFromTheFirstSlotOfTheGoods) {
    Spaceship s;
    // In these initialisers the second value is Stored and the last one TotalTraded.
    s.SlotsBuy[1] = {R::Tools, 0, 0, 30};
    s.SlotsBuy[4] = {R::Tools, 0, 0, 99};
    s.SlotsSell[2] = {R::Iron, 0, 0, 45};
    EXPECT_EQ(s.TotalBought(R::Tools), 30.0f);
    EXPECT_EQ(s.TotalSold(R::Iron), 45.0f);
    EXPECT_EQ(s.TotalBought(R::Iron), 0.0f);
    EXPECT_EQ(s.TotalSold(R::Fuel), 0.0f);
}

// Zero means no countdown, whatever the state. A tick must then neither count below zero nor start
// a transition, burn or refuelling, or a parked ship would move on by itself.
TEST_F(SpaceshipTest, AShipWithNoCountdownIsLeftAlone) {
    ColonyFuel(100.0f);
    for (const bool contract : {false, true}) {
        for (const auto& v : Enums::Values<State>()) {
            Spaceship& s = contract ? Contract(v.value, 0) : Trader(v.value, 0, 123.0f);
            // Contract leaves the fuel alone, so it is set here for both kinds of ship.
            s.FuelAmount = 123.0f;
            s.Tick(colony);
            EXPECT_EQ(s.State, v.value) << v.name;
            EXPECT_EQ(s.TimeRemain, 0);
            EXPECT_EQ(s.FuelAmount, 123.0f);
        }
    }
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(resources.Get(R::Fuel).Stored, 100.0f);
}

// Fuel flows at 5 a second, so 240 missing takes 48 seconds. After 47 ticks the tank holds 160 +
// 235 = 395, and the last tick fills it and makes the ship ready.
TEST_F(SpaceshipTest, RefuellingAWholeDeficitEndsReadyWithAFullTank) {
    ColonyFuel(1000.0f);
    Spaceship& s = Trader(State::LANDED, 0, 160.0f);  // 240 missing
    s.StartRefueling();
    EXPECT_EQ(s.State, State::REFUELING);
    EXPECT_EQ(s.TimeRemain, 48);
    EXPECT_EQ(s.TimeTotal, 48);
    EXPECT_EQ(resources.Get(R::Fuel).Stored, 1000.0f);  // taken per tick, not up front
    TickTimes(s, 47);
    EXPECT_EQ(s.State, State::REFUELING);
    EXPECT_EQ(s.FuelAmount, 395.0f);
    s.Tick(colony);
    EXPECT_EQ(s.State, State::READY);
    EXPECT_EQ(s.TimeRemain, 0);
    EXPECT_EQ(s.FuelAmount, 400.0f);
    EXPECT_EQ(resources.Get(R::Fuel).Stored, 760.0f);
    // The fuel leaves the storage building as well as the registry total.
    EXPECT_EQ(colony.data.Buildings[0].Stored, 760.0f);
}

// The time is rounded down: 7 missing gives one second and 398 in the tank. READY needs a full
// tank, so the state stays REFUELING with no time left.
TEST_F(SpaceshipTest, RefuellingAnUnevenDeficitStopsShortAndStaysRefuelling) {
    ColonyFuel(1000.0f);
    Spaceship& s = Trader(State::LANDED, 0, 393.0f);  // 7 missing: one second
    s.StartRefueling();
    EXPECT_EQ(s.TimeRemain, 1);
    s.Tick(colony);
    EXPECT_EQ(s.FuelAmount, 398.0f);
    EXPECT_EQ(s.State, State::REFUELING);
    EXPECT_EQ(s.TimeRemain, 0);
    EXPECT_FALSE(s.IsRefueling());
    // The missing 2 are less than one second's worth, so no countdown starts and the next tick
    // adds nothing.
    s.StartRefueling();
    EXPECT_EQ(s.TimeRemain, 0);
    s.Tick(colony);
    EXPECT_EQ(s.FuelAmount, 398.0f);
}

// The first tick takes 5 of the 7. The second finds 2, less than a full step, so it takes nothing,
// ends the refuelling and warns.
TEST_F(SpaceshipTest, RefuellingWithoutColonyFuelLandsTheShipAndAlerts) {
    ColonyFuel(7.0f);
    Spaceship& s = Trader(State::LANDED, 0, 100.0f);
    s.StartRefueling();
    s.Tick(colony);
    EXPECT_EQ(s.FuelAmount, 105.0f);
    s.Tick(colony);  // 2 left in the colony
    EXPECT_EQ(s.State, State::LANDED);
    EXPECT_EQ(s.TimeRemain, 0);
    EXPECT_EQ(s.FuelAmount, 105.0f);
    EXPECT_EQ(resources.Get(R::Fuel).Stored, 2.0f);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"alert:" + Labels::Get("NOT_ENOUGH_FUEL")});
}

// Menus close when the countdown starts; the sound and the launch event wait for its end. Two time
// levels make the flight 120 - 20 = 100 seconds. No fuel is burned during the countdown.
TEST_F(SpaceshipTest, LiftOffTakesTenSecondsThenTheTradeShipFliesItsTravelTime) {
    Spaceship& s = Trader(State::READY, 0);
    s.UpgradeTime = 2;
    s.StartLaunch(colony);
    EXPECT_EQ(s.State, State::LAUNCHING);
    EXPECT_EQ(s.TimeRemain, 10);
    EXPECT_EQ(s.TimeTotal, 10);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"close"});
    TickTimes(s, 9);
    EXPECT_EQ(s.State, State::LAUNCHING);
    EXPECT_EQ(s.FuelAmount, 400.0f);
    s.Tick(colony);
    EXPECT_EQ(s.State, State::LAUNCHED);
    EXPECT_EQ(s.TimeRemain, 100);
    EXPECT_EQ(s.TimeTotal, 100);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"close", "sound:rocket_start", "launch:2"}));
}

TEST_F(SpaceshipTest, AContractShipFliesThreeHundredToFiveHundredThirtySeconds) {
    std::set<int> seen;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        colony.random.Seed(seed);
        // Launch is called directly, which skips the ten-second countdown.
        Spaceship& s = Contract(State::LAUNCHING, 0);
        s.Launch(colony);
        EXPECT_EQ(s.TimeRemain % 10, 0);
        EXPECT_EQ(s.TimeTotal, s.TimeRemain);
        seen.insert(s.TimeRemain);
    }
    // Steps of ten from 300 to 530 make (530 - 300) / 10 + 1 = 24 durations, and every one must
    // appear.
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(*seen.begin(), 300);
    EXPECT_EQ(*seen.rbegin(), 530);
}

// From 8 seconds, the first tick plays the sound at 7 and the fourth starts the landing at 4, when
// buying slots are refilled and selling slots emptied. Totals traded survive the trip. Workers are
// restocked to 20, not to the slot's capacity.
TEST_F(SpaceshipTest, TheTradeShipBurnsFuelRestocksAndLandsWithoutDeadline) {
    Spaceship& s = Trader(State::LAUNCHED, 8, 300.0f);
    s.UpgradeSlotCapacity = 1;  // slot capacity 750
    for (int i = 0; i < Spaceship::SlotCount; ++i) {
        s.SlotsBuy[i] = {i == 0 ? R::Workers : R::Concrete, 3.0f, 0.0f, 11.0f};
        s.SlotsSell[i] = {R::Iron, 60.0f, 0.0f, 12.0f};
    }
    // Restocking does not look at the goods: this slot is expected to hold 750 like the others.
    s.SlotsBuy[9].ResourceType = R::None;
    s.Tick(colony);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"sound:rocket_start"});  // 7 seconds out
    TickTimes(s, 2);
    EXPECT_EQ(s.SlotsBuy[1].Stored, 3.0f);
    s.Tick(colony);  // 4 seconds out: the landing starts
    EXPECT_EQ(rec.calls.back(), "land:2");
    EXPECT_EQ(s.SlotsBuy[0].Stored, 20.0f);
    for (int i = 1; i < Spaceship::SlotCount; ++i) EXPECT_EQ(s.SlotsBuy[i].Stored, 750.0f) << i;
    for (const auto& slot : s.SlotsSell) {
        EXPECT_EQ(slot.Stored, 0.0f);
        EXPECT_EQ(slot.TotalTraded, 12.0f);
    }
    EXPECT_EQ(s.SlotsBuy[3].TotalTraded, 11.0f);
    EXPECT_EQ(s.State, State::LAUNCHED);
    TickTimes(s, 4);
    EXPECT_EQ(s.State, State::LANDED);
    EXPECT_EQ(s.TimeRemain, 0);
    // Every second of flight burns 2, the landing seconds included, so 284 is left.
    EXPECT_EQ(s.FuelAmount, 300.0f - 8 * 2.0f);
    EXPECT_EQ(rec.calls.size(), 2u);
}

// The penalty is -500 less 150 per level, the deadline 180 seconds plus 10 per level. Level 10
// gives -2000 and 280.
TEST_F(SpaceshipTest, AContractShipLandsWithAnOrderPenaltyAndDeadlineByLevel) {
    struct Case {
        int level;
        float penalty;
        int deadline;
    };
    for (const auto& c : {Case{1, -650.0f, 190}, Case{10, -2000.0f, 280}}) {
        colony.data.Xp.Level = c.level;
        Spaceship& s = Contract(State::LAUNCHED, 5);
        // One tick short of the landing, so the first Tick draws the order.
        s.FuelAmount = 0.0f;
        s.TimeTotal = 400;
        s.SlotsBuy[0] = {R::Tools, 5.0f, 0.0f, 0.0f};
        // Filled with leftovers so that any line surviving from the old order would show.
        s.SlotsSell.assign(Spaceship::SlotCount, SpaceshipSlot{R::Water, 9.0f, 9.0f, 9.0f});
        s.Tick(colony);
        EXPECT_EQ(s.CreditPenalty, c.penalty);
        ASSERT_EQ(s.SlotsSell.size(), 10u);
        EXPECT_GT(s.SlotsSell[0].Capacity, 0.0f);
        EXPECT_EQ(s.SlotsSell[0].Stored, 0.0f);
        // Orders at levels 1 and 10 have two lines at most, so the last slot must be empty.
        EXPECT_EQ(s.SlotsSell[9].ResourceType, R::None);
        EXPECT_EQ(s.SlotsBuy[0].Stored, 5.0f);  // a contract ship sells nothing
        TickTimes(s, 4);
        EXPECT_EQ(s.State, State::LANDED);
        EXPECT_EQ(s.TimeRemain, c.deadline);
        // Only the remaining time is set on touchdown; the total keeps its earlier value.
        EXPECT_EQ(s.TimeTotal, 400);
        EXPECT_EQ(s.FuelAmount, -10.0f);  // burns fuel nobody reads
    }
}

// The first tick leaves 121 seconds and stays silent, the second reaches 120 and warns once. At
// zero the penalty is added to the credit, 100 - 650 = -550, the message is shown, and only then
// does the ship start to leave.
TEST_F(SpaceshipTest, TheDeadlineWarnsAtTwoMinutesThenChargesAndLeaves) {
    colony.data.credit = 100.0f;
    Spaceship& s = Contract(State::LANDED, 122);
    s.CreditPenalty = -650.0f;
    // A complete order that is not launched is charged all the same.
    s.SlotsSell[0] = {R::Iron, 70.0f, 70.0f, 70.0f};
    s.Tick(colony);
    EXPECT_TRUE(rec.calls.empty());
    s.Tick(colony);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"sound:alarm", "box:" + Labels::Get("MSG_ALARM_ORDER")}));
    rec.calls.clear();
    colony.CloseMessage();  // the player read it: the next message shows at once
    TickTimes(s, 119);
    EXPECT_EQ(s.TimeRemain, 1);
    EXPECT_TRUE(rec.calls.empty());
    s.Tick(colony);
    EXPECT_EQ(colony.data.credit, -550.0f);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"box:" + Labels::Get("MSG_FAILED_ORDER", "-650"), "close"}));
    // Makes sure the label really shows the amount; the comparison above would also pass if the
    // text left it out.
    EXPECT_NE(Labels::Get("MSG_FAILED_ORDER", "-650").find("-650"), std::string::npos);
    EXPECT_EQ(s.State, State::LAUNCHING);
    EXPECT_EQ(s.TimeRemain, 10);
}

// The penalty is set on purpose: the kind of ship decides, not the penalty, so the countdown runs
// out without charge or departure.
TEST_F(SpaceshipTest, TheTradeShipHasNoDeadline) {
    Spaceship& s = Trader(State::LANDED, 1);
    s.CreditPenalty = -650.0f;
    s.Tick(colony);
    EXPECT_EQ(s.State, State::LANDED);
    EXPECT_EQ(colony.data.credit, 30000.0f);
    EXPECT_TRUE(rec.calls.empty());
}

// The limit is strict: at 49.9 seven of the 40 workers go, at 50 they all stay. A departure forced
// by the deadline counts like any other.
TEST_F(SpaceshipTest, UnhappyWorkersLeaveWithAnyDepartingShip) {
    for (const float happiness : {49.9f, 50.0f}) {
        // Rebuilt in each pass, so the second starts with 40 workers again.
        Building& hab = Place(colony, 10, "WORKERHAB");
        hab.Stored = 40.0f;
        colony.UpdateResource(R::Workers);
        ASSERT_EQ(resources.Workers(), 40.0f);
        colony.kpi.Happiness = happiness;
        Spaceship& s = Contract(State::LANDED, 1);  // leaves at its deadline
        s.Tick(colony);
        EXPECT_EQ(s.State, State::LAUNCHING);
        EXPECT_EQ(resources.Workers(), happiness < 50.0f ? 33.0f : 40.0f) << happiness;
    }
}

// With one second left, each ship launches in this update. Its sound and launch entries stand
// together, so one ship's tick is finished before the next begins.
TEST_F(SpaceshipTest, UpdateSpaceshipsTicksTheThreeShipsInOrder) {
    for (int i = 0; i < 3; ++i) {
        Spaceship& s = Ship(i);
        s.Index = i;
        s.IsSpaceshipContract = i < 2;
        s.State = State::LAUNCHING;
        s.TimeRemain = 1;
    }
    UpdateSpaceships(colony);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"sound:rocket_start", "launch:0", "sound:rocket_start", "launch:1",
                                                   "sound:rocket_start", "launch:2"}));
}

// Extreme levels would overflow the sums for penalty, deadline, travel time and tank. Signed
// overflow is undefined in C++, so the arithmetic must give a defined result; here that only has
// to bring the ship down.
TEST_F(SpaceshipTest, LevelsFromAnyFileNeverOverflow) {
    colony.data.Xp.Level = std::numeric_limits<int>::max();
    Spaceship& s = Contract(State::LAUNCHED, 5);
    s.UpgradeTime = std::numeric_limits<int>::min();
    s.UpgradeFuelCapacity = std::numeric_limits<int>::max();
    TickTimes(s, 5);
    EXPECT_EQ(s.State, State::LANDED);
    s.TimeRemain = std::numeric_limits<int>::min();
    s.Tick(colony);
    // One below the smallest int wraps round to the largest.
    EXPECT_EQ(s.TimeRemain, std::numeric_limits<int>::max());
    s.FuelAmount = -3e38f;
    s.StartRefueling();
    // The missing fuel divided by 5 is far beyond an int, and such a conversion is undefined, so
    // the time is held at the largest int.
    EXPECT_EQ(s.TimeRemain, std::numeric_limits<int>::max());
}

}  // namespace
