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
        InstallEmptyColony();
    }
    static void Flow(R type, float production, float consumption, float stored = 0, float storage = 0) {
        Resource& r = Resources::Get(type);
        r.Production = production;
        r.Consumption = consumption;
        r.Stored = stored;
        r.SetStorage(storage);
    }
    RecordingHud hud;
};
}  // namespace

TEST_F(Indicators, BelowLevelTenEverythingReadsHundred) {
    Flow(R::Water, 0, -5, 10, 100);  // a deficit that does not count yet
    KPI::Calculate(9);
    for (float v : {KPI::Water, KPI::Food, KPI::Oxygen, KPI::CarbonDioxide, KPI::Health, KPI::Education})
        EXPECT_EQ(v, 100.0f);
    EXPECT_EQ(KPI::Happiness, 100.0f);
    EXPECT_TRUE(hud.calls.empty());
}

TEST_F(Indicators, AWaterDeficitSitsAtTheStorageFill) {
    Flow(R::Water, 2, -5, 150, 500);
    Flow(R::Food, 0, -5, 10, 100);  // its level (11) is not yet reached
    KPI::Calculate(10);
    EXPECT_FLOAT_EQ(KPI::Water, 30.0f);
    EXPECT_EQ(KPI::Food, 100.0f);
    EXPECT_FLOAT_EQ(KPI::Happiness, 44.0f);
    EXPECT_EQ(hud.calls, std::vector<std::string>{"tip:TIP_WORKERS_UNHAPPY"});
}

TEST_F(Indicators, TipOnlyStrictlyBetweenZeroAndFifty) {
    struct Case {
        float waterFill;  // percent, with a deficit
        bool tip;
    };
    // Happiness = fill × 0.8 + 100 × 0.2.
    for (const Case c : {Case{37.5f, false}, Case{37.0f, true}}) {
        hud.calls.clear();
        Flow(R::Water, 0, -1, c.waterFill * 4, 400);
        KPI::Calculate(12);
        EXPECT_EQ(!hud.calls.empty(), c.tip) << KPI::Happiness;
    }
    // All six at 0 gives happiness 0: no tip either.
    for (R type : {R::Water, R::Food, R::Oxygen}) Flow(type, 0, -1, 0, 400);
    Place(0, "WORKERHAB").Stored = 10;
    Resources::Get(R::Workers).Stored = 10;
    hud.calls.clear();
    KPI::Calculate(18);
    EXPECT_EQ(KPI::Happiness, 0.0f);
    EXPECT_TRUE(hud.calls.empty());
}

TEST_F(Indicators, ServicesCoverWorkersPerAvailableBuilding) {
    Resources::Get(R::Workers).Stored = 100;
    Place(0, "MEDICALCLINIC");
    Place(1, "MEDICALCLINIC", S::PAUSED);
    Place(2, "MEDICALCLINIC", S::CONSTRUCTING);
    Place(3, "MEDICALCLINIC", S::STOPPED);
    KPI::Calculate(16);
    EXPECT_FLOAT_EQ(KPI::Health, 80.0f);
    EXPECT_EQ(KPI::CarbonDioxide, 0.0f);  // none built
    EXPECT_EQ(KPI::Education, 100.0f);    // level 18 not reached
    Place(4, "MEDICALCLINIC");
    KPI::Calculate(16);
    EXPECT_EQ(KPI::Health, 100.0f);  // capped

    Resources::Get(R::Workers).Stored = 0;
    KPI::Calculate(30);
    EXPECT_EQ(KPI::CarbonDioxide, 100.0f);
    EXPECT_EQ(KPI::Health, 100.0f);
    EXPECT_EQ(KPI::Education, 100.0f);
}

TEST_F(Indicators, NotesExplainTheFigures) {
    Flow(R::Oxygen, 5, -5, 10, 400);  // net exactly 0 is a surplus
    EXPECT_EQ(KPI::CalculateKPI(R::Oxygen), 100.0f);
    EXPECT_EQ(KPI::Note(R::Oxygen),
              Labels::Get("HIGH_PRODUCTION", Format::Number(5, "0.0"), Format::Number(-5, "0.0")));
    Flow(R::Food, 0, -1, 100, 300);
    EXPECT_EQ(KPI::Note(R::Food), Labels::Get("STORED_PERCENTAGE", Format::Number(100.0f / 300.0f * 100.0f, "0.0")));

    Place(0, "TECHNOLOGYINSTITUTE");
    Place(1, "TECHNOLOGYINSTITUTE", S::PAUSED);
    EXPECT_EQ(KPI::Note("TECHNOLOGYINSTITUTE", 60),
              "2 x " + Labels::Get("TECHNOLOGYINSTITUTE_NAME") + " (" + Labels::Get("SupportUpTo", "120") + ")");
}

TEST_F(Indicators, RecountEndsWithTheIndicatorsAtTheColonyLevel) {
    SaveData::Instance().Xp.Level = 12;
    Place(0, "WATERSTORAGE").Stored = 150;
    Place(1, "OXYGENGENERATOR").WorkerBusy = 6;  // takes 5 water, no water is made
    SaveData::Instance().UpdateResources();
    EXPECT_FLOAT_EQ(KPI::Water, 30.0f);
    EXPECT_EQ(KPI::Oxygen, 100.0f);
    EXPECT_FLOAT_EQ(KPI::Happiness, 44.0f);
}
