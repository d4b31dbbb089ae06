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
        data = &InstallEmptyColony();
    }
    SaveData* data = nullptr;
    RecordingHud hud;
};
}  // namespace

TEST_F(Accounting, StoragesFillAndEmptyInSlotOrder) {
    Building& first = Place(3, "WATERSTORAGE");
    Building& second = Place(10, "WATERSTORAGE");
    EXPECT_EQ(data->UpdateStorages(R::Water, 700), 0.0f);
    EXPECT_EQ(first.Stored, 500.0f);
    EXPECT_EQ(second.Stored, 200.0f);
    EXPECT_EQ(Resources::Get(R::Water).Stored, 700.0f);
    EXPECT_EQ(data->UpdateStorages(R::Water, -600), 0.0f);
    EXPECT_EQ(first.Stored, 0.0f);
    EXPECT_EQ(second.Stored, 100.0f);
    EXPECT_EQ(Resources::Get(R::Water).Stored, 100.0f);
}

TEST_F(Accounting, WhatNoStorageTakesComesBack) {
    Building& store = Place(3, "FOODSTORAGE");
    store.Stored = 400;
    EXPECT_EQ(data->UpdateStorages(R::Food, 50), 50.0f);
    store.Stored = 0;
    EXPECT_EQ(data->UpdateStorages(R::Food, -50), -50.0f);
    Resources::Get(R::Fuel).Stored = 30;
    EXPECT_EQ(data->UpdateStorages(R::Fuel, 20), 20.0f);
    EXPECT_EQ(Resources::Get(R::Fuel).Stored, 0.0f);
}

TEST_F(Accounting, AStoppedStorageKeepsItsAmountButNotItsCapacity) {
    Place(3, "IRONSTORAGE").Stored = 100;
    Building& stopped = Place(4, "IRONSTORAGE", S::STOPPED);
    stopped.Stored = 250;
    EXPECT_EQ(data->UpdateStorages(R::Iron, -150), -50.0f);
    EXPECT_EQ(stopped.Stored, 250.0f);
    EXPECT_EQ(Resources::Get(R::Iron).Stored, 250.0f);
    data->UpdateResources();
    EXPECT_EQ(Resources::Get(R::Iron).Stored, 250.0f);
    EXPECT_EQ(Resources::Get(R::Iron).Storage(), 500.0f);
}

TEST_F(Accounting, DebtGrowsByInterestAndCreditDoesNot) {
    data->credit = -200;
    data->UpdateResources();
    EXPECT_FLOAT_EQ(data->credit, -200.1f);
    data->credit = 200;
    data->UpdateResources();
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
    data->UpdateResources();

    const Resource& cpu = Resources::Get(R::CPU);
    EXPECT_EQ(cpu.Storage(), 60.0f);
    EXPECT_EQ(cpu.Stored, 12.0f + 7.5f + 4.5f + 4.5f);  // construction CPU of slot 2 included
    EXPECT_EQ(Resources::JobsTotal, 12.0f);
    EXPECT_EQ(Resources::WorkersBusy, 3.0f);

    const Resource& water = Resources::Get(R::Water);
    EXPECT_EQ(water.ConsumptionCapacity, -4.0f);
    EXPECT_FLOAT_EQ(water.Consumption, -4.0f);  // one running greenhouse at 50 %
    EXPECT_EQ(water.Storage(), 500.0f);
    const Resource& food = Resources::Get(R::Food);
    EXPECT_EQ(food.ProductionCapacity, 12.0f);
    EXPECT_FLOAT_EQ(food.Production, 3.0f);
    const Resource& electricity = Resources::Get(R::Electricity);
    EXPECT_FLOAT_EQ(electricity.ConsumptionCapacity, -4 - 16 - 4.5f - 4.5f - 1.2f - 3.2f);
    EXPECT_EQ(hud.calls, std::vector<std::string>{"tip:TIP_WORKERS_REQUIRED"});
}

TEST_F(Accounting, WorkersUseLifeSupportFromTheStorages) {
    Place(0, "WORKERHAB").Stored = 10;
    Place(1, "WORKERHAB").Stored = 10;
    Building& water = Place(2, "WATERSTORAGE");
    water.Stored = 250;
    data->UpdateResources();
    // 20 workers, water half full: 2 units per cycle.
    EXPECT_FLOAT_EQ(Resources::Get(R::Water).Consumption, -2.0f);
    EXPECT_FLOAT_EQ(water.Stored, 248.0f);
    EXPECT_FLOAT_EQ(Resources::Get(R::Water).Stored, 248.0f);
    EXPECT_EQ(Resources::Get(R::Workers).Stored, 20.0f);
    EXPECT_EQ(Resources::Get(R::Workers).Storage(), 20.0f);
    // Food and oxygen have no storage: no use, nothing taken.
    EXPECT_EQ(Resources::Get(R::Food).Consumption, 0.0f);
}

TEST_F(Accounting, TipOnlyWhenMoreThanEightJobsAreOpen) {
    Place(0, "CONCRETEFACTORY", S::CONSTRUCTING);     // 3 jobs
    Building& institute = Place(1, "TECHNOLOGYINSTITUTE", S::STOPPED);  // 6 jobs
    for (const auto& [busy, tip] : {std::pair{0.0f, true}, std::pair{1.0f, false}}) {
        hud.calls.clear();
        institute.WorkerBusy = busy;
        data->UpdateWorkers();
        EXPECT_EQ(Resources::JobsTotal, 9.0f);
        EXPECT_EQ(!hud.calls.empty(), tip) << busy;
    }
}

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
    data->UpdateResources();
    ASSERT_EQ(Resources::WorkersIdle(), 3.0f);
    hud.calls.clear();

    data->FireWorkers();
    EXPECT_EQ(hud.calls, std::vector<std::string>{"box:" + Labels::Get("MSG_WORKERS_LEAVE", "7")});
    EXPECT_EQ(a.WorkerBusy, 0.0f);
    EXPECT_EQ(b.WorkerBusy, 5.0f);
    EXPECT_EQ(data->Buildings[12].WorkerBusy, 8.0f);
    EXPECT_EQ(Resources::WorkersBusy, 33.0f);
    EXPECT_EQ(Resources::Workers(), 33.0f);
    EXPECT_EQ(Resources::WorkersIdle(), 0.0f);
    const float left[] = {3, 10, 10, 10};  // habitats empty in slot order
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(data->Buildings[slot].Stored, left[slot]) << slot;
}

TEST_F(Accounting, IdleWorkersAloneLeaveWhenThereAreEnough) {
    for (int slot = 0; slot < 2; ++slot) Place(slot, "WORKERHAB").Stored = 10;
    data->UpdateResources();
    data->FireWorkers();  // 20 workers: 4 leave
    EXPECT_EQ(Resources::Workers(), 16.0f);
    EXPECT_EQ(data->Buildings[0].Stored, 6.0f);
}

TEST_F(Accounting, FewerThanTwentyWorkersNobodyLeaves) {
    Place(0, "WORKERHAB").Stored = 10;
    Place(1, "WORKERHAB").Stored = 9;
    data->UpdateResources();
    hud.calls.clear();
    data->FireWorkers();
    EXPECT_EQ(Resources::Workers(), 19.0f);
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
    const Case cases[] = {
        {-1, 8, 10, refusal("MSG_CANT_HIRE_WORKERS0", "MSG_CANT_HIRE_WORKERS2")},
        {100, 8, 49, refusal("MSG_CANT_HIRE_WORKERS1", "MSG_CANT_HIRE_WORKERS3")},
        {100, 7, 10, {}},
        {100, 8, 50, {}},
        {0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        hud.calls.clear();
        data->credit = c.credit;
        data->objectiveSet = c.objectiveSet;
        KPI::Happiness = c.happiness;
        EXPECT_EQ(data->CanHireWorkers(), c.calls.empty()) << c.credit << " " << c.objectiveSet;
        EXPECT_EQ(hud.calls, c.calls);
    }
}
