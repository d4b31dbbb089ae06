/*
 * Checks a colony's bookkeeping against figures worked out by hand: how storages share an amount,
 * what the recount adds up, and how workers are used, leave and are hired. Tests place buildings
 * in chosen slots of an empty colony, set amounts, workers or credit directly, call a colony
 * method, then read the slots, the totals and the recorded messages. A direct edit to a building
 * does not reach the totals by itself, so the FireWorkers tests call UpdateResources first.
 */
#include <gtest/gtest.h>

#include "persist/labels.h"
#include "support/clean_state.h"
#include "support/recording_hud.h"

using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
class Accounting : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
    }
    // The leading :: is needed: this member hides the free function of the same name, which takes
    // the colony as well.
    Building& Place(int slot, const std::string& id, S state = S::STARTED) { return ::Place(colony, slot, id, state); }

    // Set before SetUp installs the empty colony, yet still right afterwards, since installing
    // changes what colony.data holds and not where it is.
    SaveData* data = &colony.data;
    Resources& resources = colony.resources;
    // Messages are kept in order as prefixed text, such as "box:" and the label, so comparing the
    // whole list also catches a message too many.
    RecordingHud hud{colony};
};
}  // namespace

// One store holds 500, so 700 puts 500 in slot 3 and 200 in slot 10. Taking 600 empties slot 3
// first and takes the other 100 from slot 10, leaving 100.
TEST_F(Accounting, StoragesFillAndEmptyInSlotOrder) {
    Building& first = Place(3, "WATERSTORAGE");
    Building& second = Place(10, "WATERSTORAGE");
    EXPECT_EQ(colony.UpdateStorages(R::Water, 700), 0.0f);
    EXPECT_EQ(first.Stored, 500.0f);
    EXPECT_EQ(second.Stored, 200.0f);
    EXPECT_EQ(resources.Get(R::Water).Stored, 700.0f);
    EXPECT_EQ(colony.UpdateStorages(R::Water, -600), 0.0f);
    EXPECT_EQ(first.Stored, 0.0f);
    EXPECT_EQ(second.Stored, 100.0f);
    EXPECT_EQ(resources.Get(R::Water).Stored, 100.0f);
}

// The remainder keeps its sign: 50 offered to a store full at 400 returns 50, and 50 asked of an
// empty one returns -50.
TEST_F(Accounting, WhatNoStorageTakesComesBack) {
    Building& store = Place(3, "FOODSTORAGE");
    store.Stored = 400;
    EXPECT_EQ(colony.UpdateStorages(R::Food, 50), 50.0f);
    store.Stored = 0;
    EXPECT_EQ(colony.UpdateStorages(R::Food, -50), -50.0f);
    // No building stores fuel, so the 30 set by hand is overwritten: the total is added up again
    // from the buildings, even when nothing was moved.
    resources.Get(R::Fuel).Stored = 30;
    EXPECT_EQ(colony.UpdateStorages(R::Fuel, 20), 20.0f);
    EXPECT_EQ(resources.Get(R::Fuel).Stored, 0.0f);
}

TEST_F(Accounting, AStoppedStorageKeepsItsAmountButNotItsCapacity) {
    Place(3, "IRONSTORAGE").Stored = 100;
    Building& stopped = Place(4, "IRONSTORAGE", S::STOPPED);
    stopped.Stored = 250;
    // Only the running store gives: its 100 go and -50 comes back unmet. The stopped store's 250
    // stay out of reach but still count in the total.
    EXPECT_EQ(colony.UpdateStorages(R::Iron, -150), -50.0f);
    EXPECT_EQ(stopped.Stored, 250.0f);
    EXPECT_EQ(resources.Get(R::Iron).Stored, 250.0f);
    colony.UpdateResources();
    EXPECT_EQ(resources.Get(R::Iron).Stored, 250.0f);
    EXPECT_EQ(resources.Get(R::Iron).Storage(), 500.0f);
}

TEST_F(Accounting, DebtGrowsByInterestAndCreditDoesNot) {
    data->credit = -200;
    colony.UpdateResources();
    // Each recount adds 0.05 % to a debt: 200 owed grows by 0.1.
    EXPECT_FLOAT_EQ(data->credit, -200.1f);
    data->credit = 200;
    colony.UpdateResources();
    EXPECT_EQ(data->credit, 200.0f);
}

TEST_F(Accounting, TotalsCountEveryStateWhereTheyShould) {
    Place(0, "SERVER");
    Place(1, "QUANTUMSERVER", S::STOPPED);  // no capacity while stopped
    Place(2, "GREENHOUSE", S::CONSTRUCTING);
    Building& greenhouse = Place(3, "GREENHOUSE");
    greenhouse.WorkerBusy = 3;
    Place(4, "WATERSTORAGE").Stored = 100;
    Place(5, "FOODSTORAGE");
    colony.UpdateResources();

    const Resource& cpu = resources.Get(R::CPU);
    EXPECT_EQ(cpu.Storage(), 60.0f);
    EXPECT_EQ(cpu.Stored, 12.0f + 7.5f + 4.5f + 4.5f);  // construction CPU of slot 2 included
    EXPECT_EQ(resources.JobsTotal, 12.0f);
    EXPECT_EQ(resources.WorkersBusy, 3.0f);

    const Resource& water = resources.Get(R::Water);
    EXPECT_EQ(water.ConsumptionCapacity, -4.0f);
    EXPECT_FLOAT_EQ(water.Consumption, -4.0f);  // one running greenhouse at 50 %
    EXPECT_EQ(water.Storage(), 500.0f);
    const Resource& food = resources.Get(R::Food);
    EXPECT_EQ(food.ProductionCapacity, 12.0f);
    EXPECT_FLOAT_EQ(food.Production, 3.0f);
    const Resource& electricity = resources.Get(R::Electricity);
    // Amounts such as 1.2 have no exact float form, so this sum is compared with a tolerance; the
    // CPU sum above uses only whole and half units and can be compared exactly.
    EXPECT_FLOAT_EQ(electricity.ConsumptionCapacity, -4 - 16 - 4.5f - 4.5f - 1.2f - 3.2f);
    // 12 jobs less 3 busy leaves 9 open, one above the limit of eight, so the recount also shows
    // the tip.
    EXPECT_EQ(hud.calls, std::vector<std::string>{"box:" + Labels::Get("TIP_WORKERS_REQUIRED")});
}

// The recount does more than add up: it takes the workers' use out of the stores, 250 - 2 = 248,
// and the water total already reflects that.
TEST_F(Accounting, WorkersUseLifeSupportFromTheStorages) {
    Place(0, "WORKERHAB").Stored = 10;
    Place(1, "WORKERHAB").Stored = 10;
    Building& water = Place(2, "WATERSTORAGE");
    water.Stored = 250;
    colony.UpdateResources();
    // 20 workers, water half full: 2 units per cycle.
    EXPECT_FLOAT_EQ(resources.Get(R::Water).Consumption, -2.0f);
    EXPECT_FLOAT_EQ(water.Stored, 248.0f);
    EXPECT_FLOAT_EQ(resources.Get(R::Water).Stored, 248.0f);
    EXPECT_EQ(resources.Get(R::Workers).Stored, 20.0f);
    EXPECT_EQ(resources.Get(R::Workers).Storage(), 20.0f);
    // Food and oxygen have no storage: no use, nothing taken.
    EXPECT_EQ(resources.Get(R::Food).Consumption, 0.0f);
}

// Buildings under construction or stopped still offer jobs, 3 + 6 = 9 here. With nobody busy 9 are
// open and the tip shows; with one busy exactly 8 are, and it does not.
TEST_F(Accounting, TipOnlyWhenMoreThanEightJobsAreOpen) {
    // A colony shows a tip once: each case starts a colony of its own.
    for (const auto& [busy, tip] : {std::pair{0.0f, true}, std::pair{1.0f, false}}) {
        Colony fresh{1};
        InstallEmptyColony(fresh);
        RecordingHud told{fresh};
        ::Place(fresh, 0, "CONCRETEFACTORY", S::CONSTRUCTING);                     // 3 jobs
        ::Place(fresh, 1, "TECHNOLOGYINSTITUTE", S::STOPPED).WorkerBusy = busy;  // 6 jobs
        fresh.UpdateWorkers();
        EXPECT_EQ(fresh.resources.JobsTotal, 9.0f);
        EXPECT_EQ(!told.calls.empty(), tip) << busy;
        // With the box closed, an open message cannot be what holds back a second tip.
        fresh.CloseMessage();
        fresh.UpdateWorkers();
        EXPECT_LE(told.calls.size(), 1u) << "once per colony";
    }
}

// Of 40 workers 7 leave: the 3 idle ones, then 4 from workplaces in slot order. The greenhouse in
// slot 10 loses all 3, the generator in slot 11 loses 1, and slot 12 is untouched.
TEST_F(Accounting, UnhappyColonyLosesWorkersIdleFirstThenFromTheLowestSlots) {
    for (int slot = 0; slot < 4; ++slot) Place(slot, "WORKERHAB").Stored = 10;
    Building& a = Place(10, "GREENHOUSE");
    Building& b = Place(11, "OXYGENGENERATOR");
    a.WorkerBusy = 3;
    b.WorkerBusy = 6;
    const std::pair<const char*, float> full[] = {
        {"PANTENITEREFINERY", 8}, {"POWERPLANT", 8}, {"FUELREFINERY", 6}, {"CARBONDIOXIDEREMOVER", 6}};
    for (int i = 0; i < 4; ++i) Place(12 + i, full[i].first).WorkerBusy = full[i].second;
    // 37 employed of 40: 3 idle
    colony.UpdateResources();
    ASSERT_EQ(resources.WorkersIdle(), 3.0f);
    // Drops whatever the recount showed, so that only the message from FireWorkers is compared.
    hud.calls.clear();

    colony.FireWorkers();
    EXPECT_EQ(hud.calls, std::vector<std::string>{"box:" + Labels::Get("MSG_WORKERS_LEAVE", "7")});
    EXPECT_EQ(a.WorkerBusy, 0.0f);
    EXPECT_EQ(b.WorkerBusy, 5.0f);
    EXPECT_EQ(data->Buildings[12].WorkerBusy, 8.0f);
    // No recount is made in between: FireWorkers itself must leave the totals in step, 37 - 4 = 33
    // busy and 40 - 7 = 33 in all.
    EXPECT_EQ(resources.WorkersBusy, 33.0f);
    EXPECT_EQ(resources.Workers(), 33.0f);
    EXPECT_EQ(resources.WorkersIdle(), 0.0f);
    const float left[] = {3, 10, 10, 10};  // habitats empty in slot order
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(data->Buildings[slot].Stored, left[slot]) << slot;
}

// With no workplaces all 20 are idle, so the 4 leaving come only out of the habitats, the first
// going from 10 to 6.
TEST_F(Accounting, IdleWorkersAloneLeaveWhenThereAreEnough) {
    for (int slot = 0; slot < 2; ++slot) Place(slot, "WORKERHAB").Stored = 10;
    colony.UpdateResources();
    colony.FireWorkers();  // 20 workers: 4 leave
    EXPECT_EQ(resources.Workers(), 16.0f);
    EXPECT_EQ(data->Buildings[0].Stored, 6.0f);
}

// 19 is the highest count at which nobody leaves; the test above covers 20.
TEST_F(Accounting, FewerThanTwentyWorkersNobodyLeaves) {
    Place(0, "WORKERHAB").Stored = 10;
    Place(1, "WORKERHAB").Stored = 9;
    colony.UpdateResources();
    hud.calls.clear();
    colony.FireWorkers();
    EXPECT_EQ(resources.Workers(), 19.0f);
    EXPECT_TRUE(hud.calls.empty());
}

TEST_F(Accounting, HiringIsRefusedInDebtFirstThenWhenUnhappy) {
    struct Case {
        float credit;
        int objectiveSet;
        float happiness;
        std::vector<std::string> calls;
    };
    const auto refusal = [](const char* alert, const char* box) {
        return std::vector<std::string>{"alert:" + Labels::Get(alert), "box:" + Labels::Get(box)};
    };
    // The first case is both in debt and unhappy, and debt wins. Happiness refuses at 49 and
    // allows at 50, and counts with objectiveSet at 8 but not at 7. A credit of exactly 0 is no
    // debt.
    const Case cases[] = {
        {-1, 8, 10, refusal("MSG_CANT_HIRE_WORKERS0", "MSG_CANT_HIRE_WORKERS2")},
        {100, 8, 49, refusal("MSG_CANT_HIRE_WORKERS1", "MSG_CANT_HIRE_WORKERS3")},
        {100, 7, 10, {}},
        {100, 8, 50, {}},
        {0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        colony.CloseMessage();  // the player read the last refusal's message
        hud.calls.clear();
        data->credit = c.credit;
        data->objectiveSet = c.objectiveSet;
        colony.kpi.Happiness = c.happiness;
        const ActionResult hire = colony.CanHireWorkers();
        EXPECT_EQ(hire.done, c.calls.empty()) << c.credit << " " << c.objectiveSet;
        // The refusal's warning is the caller's to show; the colony shows its message itself.
        std::vector<std::string> told;
        // The returned warning goes in front of the recorded box, matching the order refusal()
        // builds; an allowed hire must leave both empty.
        if (!hire.alert.empty()) told.push_back("alert:" + hire.alert);
        told.insert(told.end(), hud.calls.begin(), hud.calls.end());
        EXPECT_EQ(told, c.calls);
    }
}
