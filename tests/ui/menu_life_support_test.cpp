// The life-support menu over the colony scene: happiness with its face and colour, the worker rows,
// the six indicator bars and their notes, and the two close buttons.

#include <gtest/gtest.h>

#include "persist/labels.h"
#include "sim/kpi.h"
#include "rules/resources.h"
#include "ui/colony_fixture.h"
#include "ui/colors.h"
#include "ui/menu_script_life_support.h"

using R = Enums::Resource;
using Menu = Enums::Menu;

namespace {

// Checks what the life-support menu draws against figures that the tests write straight into the
// colony. Open() starts the scene, opens the menu and holds the game loop; a test then changes the
// KPI or the resources and asks for a refresh, by Tick() or through the menu manager, before it
// reads the panel. N(), Text() and ExpectColor() do the reading. Many expected labels and colours
// come from the same lookups the game uses, so those checks pin the wiring and not the wording.
class MenuLifeSupportTest : public ColonySceneTest {
protected:
    // The scene with the menu opened through its HUD button; the loop held so that the figures
    // the test writes stay as written.
    MenuScriptLifeSupport& Open() {
        // Start() has to come first, as the script and the menu lookup need its scene. The loop is
        // stopped only once the menu is open, so the opening itself runs as in play.
        Start();
        EXPECT_EQ(Script("open LifeSupport\n"), 0) << err.str();
        Game().IsStarted = false;
        MenuScriptLifeSupport* menu = colony->lifeSupportMenu();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    engine::Node& N(const std::string& name) {
        // Searches only below this menu's panel, so a node of the same name elsewhere cannot
        // answer. An unknown name is recorded as a failure, and the canvas stands in to keep the
        // returned reference valid.
        engine::Node* n = colony->canvas().FindChild("MenuLifeSupport")->Find(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? *n : colony->canvas();
    }
    std::string Text(const std::string& name) { return N(name).text ? N(name).text->text : "(no text)"; }
    // Compares red, green and blue; alpha is left out, so a change of transparency alone fails no
    // test.
    static void ExpectColor(const engine::Color& a, const engine::Color& b, const std::string& what) {
        EXPECT_FLOAT_EQ(a.r, b.r) << what;
        EXPECT_FLOAT_EQ(a.g, b.g) << what;
        EXPECT_FLOAT_EQ(a.b, b.b) << what;
    }
    KPI& Kpi() { return TheColony().kpi; }
    void SetAllIndicators(float value) {
        KPI& k = Kpi();
        k.Water = k.Food = k.Oxygen = k.CarbonDioxide = k.Health = k.Education = value;
    }
};

TEST_F(MenuLifeSupportTest, OpensWithItsNamesAndClosesByEitherButton) {
    Open();
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::LifeSupport);
    EXPECT_TRUE(N("txtTitle").activeSelf());
    EXPECT_EQ(Text("txtTitle"), "HAPPINESS");
    EXPECT_EQ(Text("txtHappinessName"), Labels::Get("Happiness"));
    EXPECT_EQ(Text("txtWorkerName0"), Labels::Get("Idle"));
    EXPECT_EQ(Text("txtWorkerName3"), Labels::Get("Housing"));
    EXPECT_EQ(Text("txtCarbonName"), Labels::Get("CarbonDioxide"));
    EXPECT_EQ(Text("txtEducationName"), Labels::Get("Education"));
    EXPECT_FALSE(colony->panZoom()->Lock) << "the map stays free under this menu";

    ASSERT_EQ(Script("tap MenuLifeSupport/BtnClose2\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    EXPECT_FALSE(colony->canvas().FindChild("MenuLifeSupport")->activeSelf());
    ASSERT_EQ(Script("open LifeSupport\n"), 0) << err.str();
    N("BtnClose").button->Click();
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
}

TEST_F(MenuLifeSupportTest, HappinessPicksItsFaceAndColourByLevel) {
    MenuScriptLifeSupport& menu = Open();
    struct Case {
        float happiness;
        const char* face;
        const char* value;
    };
    // The pairs 66/65 and 36/35 sit on either side of the two face changes, and 100 and 0 are the
    // ends of the range. Moving a limit by one point makes a case fail.
    const Case cases[] = {{100, "icon_Happiness", "100%"}, {66, "icon_Happiness", "66%"},
                          {65, "icon_Happiness1", "65%"},  {36, "icon_Happiness1", "36%"},
                          {35, "icon_Happiness2", "35%"},  {0, "icon_Happiness2", "0%"}};
    for (const Case& c : cases) {
        Kpi().Happiness = c.happiness;
        menu.Tick();
        const std::string what = std::to_string(c.happiness);
        ASSERT_NE(N("ImgHappinessIcon").image->sprite, nullptr) << what;
        EXPECT_EQ(N("ImgHappinessIcon").image->sprite->name, c.face) << what;
        EXPECT_EQ(Text("txtHappinessValue"), c.value);
        EXPECT_FLOAT_EQ(N("ImgHappinessFill").image->fillAmount, c.happiness / 100.0f) << what;
        // The colour is worked out from the same share as the bar, 0.66 for a happiness of 66, and
        // icon, bar, value and name must all carry it.
        const engine::Color color = Colors::COLOR_BY_FILL(c.happiness / 100.0f);
        ExpectColor(N("ImgHappinessIcon").image->color, color, what + " icon");
        ExpectColor(N("ImgHappinessFill").image->color, color, what + " fill");
        ExpectColor(N("txtHappinessValue").text->color, color, what + " value");
        ExpectColor(N("txtHappinessName").text->color, color, what + " name");
    }
}

TEST_F(MenuLifeSupportTest, IndicatorBarsFollowTheirValuesAndTheOpenMenuRefreshes) {
    Open();
    SetAllIndicators(100);
    Kpi().Water = 30;
    Kpi().Health = 80;
    Kpi().Education = 0;
    // Goes through the menu manager and not Tick(), so this also proves that the open menu is
    // wired to the refresh.
    colony->menus().UpdateCurrentMenu();  // the step's refresh
    const std::pair<const char*, float> bars[] = {{"imgWaterFill", 0.3f},  {"imgFoodFill", 1.0f},
                                                  {"imgOxygenFill", 1.0f}, {"imgCarbonFill", 1.0f},
                                                  {"imgHealthFill", 0.8f}, {"imgEducationFill", 0.0f}};
    for (const auto& [name, fill] : bars) {
        EXPECT_FLOAT_EQ(N(name).image->fillAmount, fill) << name;
        ExpectColor(N(name).image->color, Colors::COLOR_BY_FILL(fill), name);
    }
    // Red for an empty indicator, green for a full one.
    EXPECT_FLOAT_EQ(N("imgEducationFill").image->color.g, 0.0f);
    EXPECT_FLOAT_EQ(N("imgFoodFill").image->color.r, 0.0f);
}

TEST_F(MenuLifeSupportTest, WorkerRowsAndEmptyDivisors) {
    MenuScriptLifeSupport& menu = Open();
    // No workers, no jobs, no housing: empty bars and zeros.
    Resource& workers = TheColony().resources.Get(R::Workers);
    workers.Stored = 0;
    workers.SetStorage(0);
    TheColony().resources.WorkersBusy = 0;
    TheColony().resources.JobsTotal = 0;
    menu.Tick();
    // A bare 0/0 in floating point is not a number and equals nothing, so these comparisons hold
    // only if the menu handles an empty divisor apart.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(N("ImgWorkerFill" + std::to_string(i)).image->fillAmount, 0.0f) << i;
    EXPECT_EQ(Text("txtWorkerValue0"), "0/0");
    EXPECT_EQ(Text("txtWorkerValue2"), "0");

    // Of 40 workers 30 are busy, which leaves 10 idle: row 0 fills 10/40 = 0.25 and row 1 fills
    // 30/40 = 0.75. Row 2 sets the 40 workers against 50 jobs for 0.8, and row 3 against a storage
    // of 100 for 0.4.
    workers.Stored = 40;
    workers.SetStorage(100);
    TheColony().resources.WorkersBusy = 30;
    TheColony().resources.JobsTotal = 50;
    menu.Tick();
    EXPECT_EQ(Text("txtWorkerValue0"), "10/40");
    EXPECT_FLOAT_EQ(N("ImgWorkerFill0").image->fillAmount, 0.25f);
    EXPECT_EQ(Text("txtWorkerValue1"), "30/40");
    EXPECT_FLOAT_EQ(N("ImgWorkerFill1").image->fillAmount, 0.75f);
    EXPECT_EQ(Text("txtWorkerValue2"), "50");
    EXPECT_FLOAT_EQ(N("ImgWorkerFill2").image->fillAmount, 0.8f);
    EXPECT_EQ(Text("txtWorkerValue3"), "100");
    EXPECT_FLOAT_EQ(N("ImgWorkerFill3").image->fillAmount, 0.4f);
}

TEST_F(MenuLifeSupportTest, NotesExplainEveryIndicatorAtAnyLevel) {
    MenuScriptLifeSupport& menu = Open();
    ASSERT_LT(Data().Xp.Level, 10) << "a new colony, below every indicator's level";
    Place(TheColony(), 300, "TECHNOLOGYINSTITUTE");
    Place(TheColony(), 302, "TECHNOLOGYINSTITUTE");
    Place(TheColony(), 304, "MEDICALCLINIC", Enums::BuildingState::CONSTRUCTING);  // not available yet
    Resource& water = TheColony().resources.Get(R::Water);
    // Consumption is written as a negative rate. Water that runs down with 30 of 100 in store gets
    // the stored-share note, hence the 30.0 expected below.
    water.Production = 0;
    water.Consumption = -2.5f;
    water.Stored = 30;
    water.SetStorage(100);
    menu.Tick();
    // Two institutes support up to 120, so 60 each. The clinic under construction adds nothing to
    // either the count or the support figure.
    EXPECT_EQ(Text("txtNote5"), "2 x " + Labels::Get("TECHNOLOGYINSTITUTE_NAME") + " (" +
                                    Labels::Get("SupportUpTo", "120") + ")");
    EXPECT_EQ(Text("txtNote4"), "0 x " + Labels::Get("MEDICALCLINIC_NAME") + " (" + Labels::Get("SupportUpTo", "0") + ")");
    EXPECT_EQ(Text("txtNote0"), Labels::Get("STORED_PERCENTAGE", "30.0"));
    // Food, oxygen and carbon are compared with KPI::Note for the same colony, which checks that
    // each line gets its own source.
    EXPECT_EQ(Text("txtNote1"), KPI::Note(TheColony().resources, R::Food));
    EXPECT_EQ(Text("txtNote2"), KPI::Note(TheColony().resources, R::Oxygen));
    EXPECT_EQ(Text("txtNote3"), KPI::Note(Data(), "CARBONDIOXIDEREMOVER", 50));
}

TEST_F(MenuLifeSupportTest, AWaterDeficitAtLevelTwelveShowsThroughTheIndicators) {
    MenuScriptLifeSupport& menu = Open();
    Resource& water = TheColony().resources.Get(R::Water);
    water.Production = 0;
    water.Consumption = -5;
    water.Stored = 30;
    water.SetStorage(100);
    // The level is passed as an argument, so 12 applies without changing the colony's own level.
    // This must run before Tick(), which draws the figures the KPI already holds.
    Kpi().Calculate(12, Data(), TheColony().resources);
    menu.Tick();
    EXPECT_FLOAT_EQ(N("imgWaterFill").image->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(N("imgFoodFill").image->fillAmount, 1.0f);
    EXPECT_EQ(Text("txtHappinessValue"), "44%");
    EXPECT_EQ(N("ImgHappinessIcon").image->sprite->name, "icon_Happiness1");
    EXPECT_EQ(Text("txtNote0"), Labels::Get("STORED_PERCENTAGE", "30.0"));
    // Food runs no deficit: its note gives both rates.
    EXPECT_EQ(Text("txtNote1"), Labels::Get("HIGH_PRODUCTION", "0.0", "0.0"));
}

}  // namespace
