// Every text of the life-support, resources and resource detail menus within its rectangle, in
// every language, with the widest figures play can give them.

#include <gtest/gtest.h>

#include "persist/labels.h"
#include "persist/settings.h"
#include "sim/kpi.h"
#include "rules/resources.h"
#include "support/text_fit.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_life_support.h"
#include "ui/menu_script_resources.h"

using R = Enums::Resource;

namespace {

class LifeResourcesTextsTest : public ColonySceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    engine::Node& Panel(const char* name) { return *colony->canvas().FindChild(name); }
    void Check(const engine::Node& root, const std::string& where) { fit.Check(root, where); }
    TextFitCheck fit;
};

TEST_P(LifeResourcesTextsTest, FitWithTheWidestFigures) {
    Settings::Values->Language = GetParam();
    Labels::Reset();
    Start();
    Game().IsStarted = false;
    // Big storages, fast rates with a deficit (the longest net), service buildings by the dozen.
    Resources& resources = TheColony().resources;
    for (Resource& r : resources.List()) {
        r.SetStorage(45000);
        r.Stored = 44999.5f;
        r.Consumption = r.ConsumptionCapacity = -2345.5f;
        r.Production = r.ProductionCapacity = 1234.5f;
    }
    resources.Get(R::Food).Production = 2345.5f;  // the production note with both figures
    // Workers live in habitats: thousands at most, not storage tens of thousands.
    Resource& workers = resources.Get(R::Workers);
    workers.Stored = 9999;
    workers.SetStorage(9999);
    resources.WorkersBusy = 8888;
    resources.JobsTotal = 9999;
    for (int i = 0; i < 12; ++i) {
        Place(TheColony(), 100 + 2 * i, "CARBONDIOXIDEREMOVER");
        Place(TheColony(), 150 + 2 * i, "MEDICALCLINIC");
        Place(TheColony(), 200 + 2 * i, "TECHNOLOGYINSTITUTE");
    }
    TheColony().kpi.Happiness = 100;

    ASSERT_EQ(Script("open LifeSupport\n"), 0) << err.str();
    Check(Panel("MenuLifeSupport"), std::string(GetParam()) + " life support");
    ASSERT_EQ(Script("open Resources\n"), 0) << err.str();
    Check(Panel("MenuResources"), std::string(GetParam()) + " resources");
    for (int n = 0; n < MenuScriptResources::kRows; ++n) {
        ASSERT_EQ(Script("tap MenuResources/Row" + std::to_string(n) + "/Button\n"), 0) << err.str();
        Check(Panel("MenuResourceDetail"), std::string(GetParam()) + " detail " + std::to_string(n));
        ASSERT_EQ(Script("tap MenuResourceDetail/btnBack\n"), 0) << err.str();
    }
    // The help button can open the credits too.
    colony->menus().OpenMenuResourceDetail(R::Credits);
    Check(Panel("MenuResourceDetail"), std::string(GetParam()) + " credits");
    EXPECT_GT(fit.checked, 300);
}

INSTANTIATE_TEST_SUITE_P(Languages, LifeResourcesTextsTest, ::testing::Values("ENG", "RUS", "DEU"));

}  // namespace
