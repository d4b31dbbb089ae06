/*
 * Checks the rules of a single building: efficiency, flows, storage, jobs, repair and wear, and
 * the construction clock. Most tests place a building in a slot of an empty colony, set its fields
 * directly and call one method, so no colony update comes between. Methods that take an amount
 * hand back the part they could not use, which lets a caller offer the rest to the next building.
 * The construction tests also run the colony's tick and read the resulting map calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "persist/format.h"
#include "persist/labels.h"
#include "support/clean_state.h"
#include "support/recording_ports.h"

using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
// Holds no map recorder; the tests that need one create it after their setup, so that it records
// only the tick.
class BuildingTest : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
    }
    Building& Place(int slot, const std::string& id, S state = S::STARTED) { return ::Place(colony, slot, id, state); }
};

// Workers are a head count, maintenance and the expected efficiency are percentages.
struct EfficiencyCase {
    const char* id;
    float workers, maintenance, expected;
};
// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case, so it has
// to stay in the namespace of EfficiencyCase.
void PrintTo(const EfficiencyCase& c, std::ostream* os) {
    *os << c.id << " workers " << c.workers << " maintenance " << c.maintenance;
}
class Efficiency : public BuildingTest, public testing::WithParamInterface<EfficiencyCase> {};
}  // namespace

TEST_P(Efficiency, FollowsWorkersAndMaintenance) {
    const auto& c = GetParam();
    Building& b = Place(0, c.id);
    b.WorkerBusy = c.workers;
    b.Maintenance = c.maintenance;
    EXPECT_FLOAT_EQ(b.Efficiency(), c.expected);
}

// Maintenance of 50 or more costs nothing; below that it counts as a share of 50, so 30 gives 60
// %. The greenhouse has 6 jobs, so 3 workers give 50 %, and with maintenance 25 the two halves
// multiply to 25 %. The battery has no jobs and depends on maintenance alone.
INSTANTIATE_TEST_SUITE_P(Cases, Efficiency,
                         testing::Values(EfficiencyCase{"BATTERY", 0, 80, 100},
                                         EfficiencyCase{"BATTERY", 0, 30, 60},
                                         EfficiencyCase{"BATTERY", 0, 50, 100},
                                         EfficiencyCase{"GREENHOUSE", 3, 80, 50},
                                         EfficiencyCase{"GREENHOUSE", 3, 25, 25},
                                         EfficiencyCase{"GREENHOUSE", 6, 50, 100},
                                         EfficiencyCase{"GREENHOUSE", 0, 100, 0}));

TEST_F(BuildingTest, InputRisesAsEfficiencyFallsAndOutputFalls) {
    Building& b = Place(0, "GREENHOUSE");
    b.WorkerBusy = 3;  // 50 %
    // The rated intake of -2 is divided by the efficiency, -2 / 0.5 = -4, while the rated output
    // of 6 is multiplied by it, 6 * 0.5 = 3.
    EXPECT_FLOAT_EQ(b.Consumption(R::Water), -4.0f);
    EXPECT_FLOAT_EQ(b.Production(R::Food), 3.0f);
    EXPECT_EQ(b.Consumption(R::Iron), 0.0f);
    // At zero efficiency the intake must be 0 as well, although dividing by ever smaller
    // efficiencies would make it grow without bound.
    b.WorkerBusy = 0;
    EXPECT_EQ(b.Consumption(R::Water), 0.0f);
    EXPECT_EQ(b.Production(R::Food), 0.0f);
    for (S state : {S::PAUSED, S::STOPPED, S::CONSTRUCTING}) {
        b.State = state;
        // Fully staffed, so only the state can be the reason for the zero flows. The capacities
        // keep their rated values in every one of these states.
        b.WorkerBusy = 6;
        EXPECT_EQ(b.Consumption(R::Water), 0.0f);
        EXPECT_EQ(b.Production(R::Food), 0.0f);
        EXPECT_EQ(b.ConsumptionCapacity(R::Water), -2.0f);
        EXPECT_EQ(b.ProductionCapacity(R::Food), 6.0f);
    }
}

TEST_F(BuildingTest, CpuHeldDependsOnConstruction) {
    Building& b = Place(0, "OXYGENGENERATOR", S::CONSTRUCTING);
    EXPECT_EQ(b.ConsumptionMemory(), 12.0f);
    // A stopped building still holds its running share of 7.5; only the site under construction
    // needs 12.
    b.State = S::STOPPED;
    EXPECT_EQ(b.ConsumptionMemory(), 7.5f);
    EXPECT_EQ(colony.data.Buildings[1].ConsumptionMemory(), 0.0f);
}

TEST_F(BuildingTest, StorageFillsToCapacityAndHandsBackTheRest) {
    Building& b = Place(0, "WATERSTORAGE");
    // Each row is the amount offered, the amount handed back and the stock afterwards. Positive
    // amounts fill and negative ones draw. With 300 stored of 500, another 300 leaves 100 over;
    // drawing 600 from 500 leaves -100 unmet.
    const float steps[][3] = {{300, 0, 300}, {300, 100, 500}, {-600, -100, 0}, {-5, -5, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(b.StorageAdd(R::Water, s[0]), s[1]) << s[0];
        EXPECT_EQ(b.Stored, s[2]) << s[0];
    }
    EXPECT_EQ(b.StorageAdd(R::Food, 10), 10.0f);
    b.Stored = 200;
    // A stopped store is out of use in both directions and reports no capacity and no stock, yet
    // its 200 stay in Stored. A paused one counts in full again, with 500 - 200 = 300 free.
    b.State = S::STOPPED;
    EXPECT_EQ(b.StorageAdd(R::Water, 50), 50.0f);
    EXPECT_EQ(b.StorageAdd(R::Water, -50), -50.0f);
    EXPECT_EQ(b.Stored, 200.0f);
    EXPECT_EQ(b.StorageCapacity(R::Water), 0.0f);
    EXPECT_EQ(b.StorageStored(R::Water), 0.0f);
    b.State = S::PAUSED;
    EXPECT_EQ(b.StorageCapacity(R::Water), 500.0f);
    EXPECT_EQ(b.StorageAvailable(R::Water), 300.0f);
}

TEST_F(BuildingTest, AnOverfullStoreCreatesNothing) {
    Building& b = Place(0, "WATERSTORAGE");
    // The free space would come out as 500 - 520 = -20. It has to count as none, so the 30 come
    // back whole and the surplus is not cut off.
    b.Stored = 520;  // edited save
    EXPECT_EQ(b.StorageAdd(R::Water, 30), 30.0f);
    EXPECT_EQ(b.Stored, 520.0f);
}

TEST_F(BuildingTest, WorkersComeAndGoWithinTheJobs) {
    Building& b = Place(0, "GREENHOUSE");
    b.WorkerBusy = 3;
    // The result is the number of workers left without a job here: 3 + 5 is 8 for 6 jobs, so 2 are
    // returned.
    EXPECT_EQ(b.WorkersAdd(5), 2.0f);
    EXPECT_EQ(b.WorkerBusy, 6.0f);
    EXPECT_EQ(b.WorkersAdd(1), 1.0f);
    // Removing returns the part still to be taken elsewhere, here 10 - 6 = 4.
    EXPECT_EQ(b.WorkersRemove(10), 4.0f);
    EXPECT_EQ(b.WorkerBusy, 0.0f);
    EXPECT_EQ(b.WorkersRemove(3), 3.0f);
    EXPECT_EQ(b.WorkersAdd(2), 0.0f);
    EXPECT_EQ(b.WorkerBusy, 2.0f);
    // More workers employed than live in the colony: a negative offer takes them off a partly
    // staffed building, down to nobody and no further; a fully staffed one keeps its workers.
    EXPECT_EQ(b.WorkersAdd(-1), 0.0f);
    EXPECT_EQ(b.WorkerBusy, 1.0f);
    // One worker is left to take, so -3 of the -4 is passed on.
    EXPECT_EQ(b.WorkersAdd(-4), -3.0f);
    EXPECT_EQ(b.WorkerBusy, 0.0f);
    b.WorkerBusy = 6;
    EXPECT_EQ(b.WorkersAdd(-4), -4.0f);
    EXPECT_EQ(b.WorkerBusy, 6.0f);
    b.WorkersRemoveAll();
    EXPECT_EQ(b.WorkerBusy, 0.0f);
    Building& battery = Place(1, "BATTERY");
    EXPECT_EQ(battery.WorkersAdd(3), 3.0f);
}

TEST_F(BuildingTest, RepairPassesTheRestOnAndWearStopsBelowFive) {
    Building& b = Place(0, "BATTERY");
    b.Maintenance = 96;
    // Despite its name the method takes repair points and raises Maintenance: 4 of the 10 bring 96
    // to 100 and 6 are returned. A paused building takes none.
    EXPECT_EQ(b.DecreaseMaintenance(10, colony.random), 6.0f);
    EXPECT_EQ(b.Maintenance, 100.0f);
    EXPECT_EQ(b.DecreaseMaintenance(10, colony.random), 10.0f);
    b.Maintenance = 90;
    EXPECT_EQ(b.DecreaseMaintenance(4, colony.random), 0.0f);
    EXPECT_EQ(b.Maintenance, 94.0f);
    b.State = S::PAUSED;
    EXPECT_EQ(b.DecreaseMaintenance(10, colony.random), 10.0f);
    EXPECT_EQ(b.Maintenance, 94.0f);

    b.State = S::STARTED;
    // Each strike costs 0.25, so five strikes lead from 6 to 4.75. At exactly 5 the building still
    // wears; below 5 it stops. Strikes are random, hence the many calls.
    b.Maintenance = 6;
    int worn = 0;
    for (int i = 0; i < 400; ++i) {
        const float before = b.Maintenance;
        EXPECT_EQ(b.DecreaseMaintenance(0, colony.random), 0.0f);
        worn += b.Maintenance < before;
    }
    EXPECT_EQ(b.Maintenance, 4.75f);
    EXPECT_EQ(worn, 5);
}

TEST_F(BuildingTest, WearStrikesWhenTheDrawIsBelowFive) {
    colony.random.Seed(42);
    std::vector<int> draws;
    for (int i = 0; i < 50; ++i) draws.push_back(colony.random.Range(0, 10));
    // Seeding again replays the recorded draws. This holds only while DecreaseMaintenance makes
    // exactly one Range(0, 10) draw per call. Fifty strikes would cost 12.5 at most, so the limit
    // at 5 is never reached.
    colony.random.Seed(42);
    Building& b = Place(0, "BATTERY");
    b.Maintenance = 100;
    for (int d : draws) {
        const float before = b.Maintenance;
        b.DecreaseMaintenance(0, colony.random);
        EXPECT_EQ(b.Maintenance, d < 5 ? before - 0.25f : before) << d;
    }
}

TEST_F(BuildingTest, ConstructionRunsItsClockAndCompletes) {
    SaveData& data = colony.data;
    Place(3, "SOLARARRAY").Count = 1;
    Building& b = data.Buildings[40];
    b.StartConstruction("SOLARARRAY", data.BuildingLastCount("SOLARARRAY") + 1);
    EXPECT_EQ(b.Count, 2);
    EXPECT_EQ(b.State, S::CONSTRUCTING);
    EXPECT_EQ(b.Data, BuildingDatas::Get("SOLARARRAY"));
    EXPECT_EQ(b.IsBusy, 1);
    EXPECT_EQ(b.TimeTotal, 20);
    EXPECT_EQ(b.TimeRemain, 20);
    // Starts as true so that the check below proves UpdateClock writes false while time remains.
    bool completed = true;
    // The tick leaves 4 of 20 seconds, so 16 / 20 of the work is done.
    b.TimeRemain = 5;
    EXPECT_TRUE(b.UpdateClock(&completed));
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(b.TimePercent(), 16.0f / 20.0f);
    // The colony's second of the clocks completes it, grants its experience and redraws it.
    RecordingMapView map{colony};
    b.TimeRemain = 1;
    colony.TickBuildings();
    EXPECT_EQ(map.calls, (std::vector<std::string>{"image@40", "fill@40"})) << "the clock ran";
    EXPECT_EQ(b.TimePercent(), 1.0f);
    EXPECT_EQ(b.State, S::STARTED);
    EXPECT_EQ(b.Maintenance, 100.0f);
    EXPECT_EQ(b.Level, 1);
    EXPECT_EQ(data.Xp.ConstructedBuildings, 1.0f);
    EXPECT_EQ(colony.xpQueue, 150.0f);
    EXPECT_FALSE(b.UpdateClock());
    EXPECT_FALSE(data.Buildings[41].UpdateClock());
}

// The colony's second reaches every running clock, wherever it stands among clocks at rest:
// the map's ends, neighbours, one alone.
TEST_F(BuildingTest, TheSecondRunsEveryBusyClockAndNoOther) {
    const std::vector<std::vector<int>> cases = {{0}, {483}, {0, 1, 2}, {482, 483}, {100, 300, 483}};
    for (const auto& busy : cases) {
        // Starting from an empty colony stops the clocks of the previous case from showing up in
        // this one.
        InstallEmptyColony(colony);
        for (int i : busy) colony.data.Buildings[static_cast<size_t>(i)].StartConstruction("SOLARARRAY", 1);
        RecordingMapView map{colony};
        colony.TickBuildings();
        std::vector<std::string> want;
        for (int i : busy) want.push_back("fill@" + std::to_string(i));
        EXPECT_EQ(map.calls, want);
        for (const Building& b : colony.data.Buildings) {
            const bool runs = std::find(busy.begin(), busy.end(), b.Index) != busy.end();
            EXPECT_EQ(b.TimeRemain, runs ? b.TimeTotal - 1 : 0) << "slot " << b.Index;
        }
    }
}

TEST_F(BuildingTest, DerivedFigures) {
    Building& b = Place(0, "SOLARARRAY");
    b.Count = 2;
    EXPECT_EQ(b.Title(), Format::ToUpper(Labels::Get("SOLARARRAY_NAME")) + " 2");
    EXPECT_EQ(b.Desc(), Labels::Get("SOLARARRAY_DESC"));
    EXPECT_EQ(b.SpriteIndex(), 0);
    EXPECT_EQ(b.StorageType(), R::None);
    // The cost is 5 tools plus 1.1 for each missing point, given as a negative amount: at 50 that
    // is 5 + 55 = 60.
    const float tools[][2] = {{100, -5}, {50, -60}, {0, -115}};
    for (const auto& t : tools) {
        b.Maintenance = t[0];
        EXPECT_FLOAT_EQ(b.MaintenanceTools(), t[1]);
    }
    // Maintenance is still 0 from the last row, so being available depends on the state and not on
    // the wear.
    EXPECT_TRUE(b.IsAvailable());
    b.State = S::STOPPED;
    EXPECT_FALSE(b.IsAvailable());
    const Building& empty = colony.data.Buildings[1];
    EXPECT_FALSE(empty.IsAvailable());
    EXPECT_EQ(empty.TimePercent(), 0.0f);
    EXPECT_EQ(empty.StorageType(), R::None);
}
