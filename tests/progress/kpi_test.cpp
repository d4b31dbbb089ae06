/*
 * Checks the colony's indicators, which read 0 to 100 per cent, and the happiness derived from
 * them. Most tests set flows, stores, workers and buildings by hand and call Calculate with a
 * level, since an indicator reads 100 until its level is reached. A resource in surplus also reads
 * 100, while one in deficit reads how full its storage is. The last test takes the route through
 * Colony::UpdateResources instead.
 */
#include <gtest/gtest.h>

#include "persist/format.h"
#include "persist/labels.h"
#include "support/clean_state.h"
#include "support/recording_hud.h"

using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
class Indicators : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
    }
    // Consumption is passed as a negative number, so the sum of production and consumption is the
    // net flow.
    void Flow(R type, float production, float consumption, float stored = 0, float storage = 0) {
        Resource& r = colony.resources.Get(type);
        r.Production = production;
        r.Consumption = consumption;
        r.Stored = stored;
        r.SetStorage(storage);
    }
    Building& Place(int slot, const std::string& id, S state = S::STARTED) { return ::Place(colony, slot, id, state); }
    // The indicators at that level. Unhappy(): the colony's recount shows the tip about unhappy
    // workers (see the last test).
    void Calculate(int level) { kpi.Calculate(level, colony.data, colony.resources); }

    KPI& kpi = colony.kpi;
};
}  // namespace

TEST_F(Indicators, BelowLevelTenEverythingReadsHundred) {
    Flow(R::Water, 0, -5, 10, 100);  // a deficit that does not count yet
    Calculate(9);
    for (float v : {kpi.Water, kpi.Food, kpi.Oxygen, kpi.CarbonDioxide, kpi.Health, kpi.Education})
        EXPECT_EQ(v, 100.0f);
    EXPECT_EQ(kpi.Happiness, 100.0f);
    EXPECT_FALSE(kpi.Unhappy());
}

TEST_F(Indicators, AWaterDeficitSitsAtTheStorageFill) {
    Flow(R::Water, 2, -5, 150, 500);
    Flow(R::Food, 0, -5, 10, 100);  // its level (11) is not yet reached
    Calculate(10);
    EXPECT_FLOAT_EQ(kpi.Water, 30.0f);
    EXPECT_EQ(kpi.Food, 100.0f);
    // Net water is 2 - 5 = -3, so the fill counts: 150 of 500 is 30. Happiness is then 30 × 0.8 +
    // 100 × 0.2 = 44.
    EXPECT_FLOAT_EQ(kpi.Happiness, 44.0f);
    EXPECT_TRUE(kpi.Unhappy());
}

TEST_F(Indicators, TipOnlyStrictlyBetweenZeroAndFifty) {
    struct Case {
        float waterFill;  // percent, with a deficit
        bool tip;
    };
    // Happiness = fill × 0.8 + 100 × 0.2.
    for (const Case c : {Case{37.5f, false}, Case{37.0f, true}}) {
        // With a storage of 400, four times the percentage is the amount stored: 37.5 gives 150
        // and a happiness of exactly 50, 37 gives 148 and 49.6.
        Flow(R::Water, 0, -1, c.waterFill * 4, 400);
        Calculate(12);
        EXPECT_EQ(kpi.Unhappy(), c.tip) << kpi.Happiness;
    }
    // All six at 0 gives happiness 0: no tip either.
    for (R type : {R::Water, R::Food, R::Oxygen}) Flow(type, 0, -1, 0, 400);
    Place(0, "WORKERHAB").Stored = 10;
    // With workers present and no service building placed, the other three indicators fall to 0 as
    // well.
    colony.resources.Get(R::Workers).Stored = 10;
    Calculate(18);
    EXPECT_EQ(kpi.Happiness, 0.0f);
    EXPECT_FALSE(kpi.Unhappy());
}

TEST_F(Indicators, ServicesCoverWorkersPerAvailableBuilding) {
    colony.resources.Get(R::Workers).Stored = 100;
    Place(0, "MEDICALCLINIC");
    // A paused clinic counts like a started one, those under construction or stopped do not: 2
    // clinics for 40 workers each cover 80 of 100.
    Place(1, "MEDICALCLINIC", S::PAUSED);
    Place(2, "MEDICALCLINIC", S::CONSTRUCTING);
    Place(3, "MEDICALCLINIC", S::STOPPED);
    Calculate(16);
    EXPECT_FLOAT_EQ(kpi.Health, 80.0f);
    EXPECT_EQ(kpi.CarbonDioxide, 0.0f);  // none built
    EXPECT_EQ(kpi.Education, 100.0f);    // level 18 not reached
    Place(4, "MEDICALCLINIC");
    Calculate(16);
    EXPECT_EQ(kpi.Health, 100.0f);  // capped

    // Without workers there is nobody to serve, so the services read 100 even where no building
    // stands; a plain division by the number of workers would break here.
    colony.resources.Get(R::Workers).Stored = 0;
    Calculate(30);
    EXPECT_EQ(kpi.CarbonDioxide, 100.0f);
    EXPECT_EQ(kpi.Health, 100.0f);
    EXPECT_EQ(kpi.Education, 100.0f);
}

TEST_F(Indicators, NotesExplainTheFigures) {
    Flow(R::Oxygen, 5, -5, 10, 400);  // net exactly 0 is a surplus
    EXPECT_EQ(KPI::CalculateKPI(colony.resources, R::Oxygen), 100.0f);
    EXPECT_EQ(KPI::Note(colony.resources, R::Oxygen),
              Labels::Get("HIGH_PRODUCTION", Format::Number(5, "0.0"), Format::Number(-5, "0.0")));
    Flow(R::Food, 0, -1, 100, 300);
    EXPECT_EQ(KPI::Note(colony.resources, R::Food), Labels::Get("STORED_PERCENTAGE", Format::Number(100.0f / 300.0f * 100.0f, "0.0")));

    Place(0, "TECHNOLOGYINSTITUTE");
    Place(1, "TECHNOLOGYINSTITUTE", S::PAUSED);
    EXPECT_EQ(KPI::Note(colony.data, "TECHNOLOGYINSTITUTE", 60),
              "2 x " + Labels::Get("TECHNOLOGYINSTITUTE_NAME") + " (" + Labels::Get("SupportUpTo", "120") + ")");
}

TEST_F(Indicators, RecountEndsWithTheIndicatorsAtTheColonyLevel) {
    RecordingHud hud{colony};
    colony.data.Xp.Level = 12;
    Place(0, "WATERSTORAGE").Stored = 150;
    Place(1, "OXYGENGENERATOR").WorkerBusy = 6;  // takes 5 water, no water is made
    colony.UpdateResources();
    EXPECT_FLOAT_EQ(kpi.Water, 30.0f);
    EXPECT_EQ(kpi.Oxygen, 100.0f);
    EXPECT_FLOAT_EQ(kpi.Happiness, 44.0f);
    // The tip about unhappy workers shows in the message box, once per colony.
    EXPECT_EQ(hud.calls, std::vector<std::string>{"box:" + Labels::Get("TIP_WORKERS_UNHAPPY")});
    // With the box closed, a second recount has to leave the log at one entry, though the workers
    // are still unhappy.
    colony.CloseMessage();
    colony.UpdateResources();
    EXPECT_EQ(hud.calls.size(), 1u);
}
