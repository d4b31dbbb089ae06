// The resources menu and the resource detail over the colony scene: rows from the registry, the
// low-stock colour, a row's tap into its detail and the back button, and the map lock between them.

#include <gtest/gtest.h>

#include "persist/format.h"
#include "persist/labels.h"
#include "rules/resources.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_resource_detail.h"
#include "ui/menu_script_resources.h"

using R = Enums::Resource;
using Menu = Enums::Menu;

namespace {

// Fills the colony's resource figures by hand, opens the resources list or a single resource's
// detail through the script runner, and compares the node texts, colours and visibility with those
// figures. SetUp leaves the loop stopped, so a written figure reaches the list only when the menu
// is opened or UpdateCurrentMenu is called; the one case about production cycles starts the loop
// again. Rows are addressed by resource through kRowResources rather than by number. Several cases
// also follow panZoom's Lock, which has to be on while the list or the detail is open and off once
// they are closed.
class MenuResourcesTest : public ColonySceneTest {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        Start();
        Game().IsStarted = false;  // the figures the test writes stay as written
    }
    engine::Node& N(const std::string& path) {
        engine::Node* n = colony->canvas().FindPath(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? *n : colony->canvas();
    }
    // A node without a text component gives "(no text)", so the comparison fails with a readable
    // value instead of reading through null.
    std::string Text(const std::string& path) { return N(path).text ? N(path).text->text : "(no text)"; }
    // Gives -1 for a resource without a row; Row then builds "MenuResources/Row-1", which N
    // reports as a path it cannot find.
    static int RowOf(R type) {
        for (int n = 0; n < MenuScriptResources::kRows; ++n)
            if (MenuScriptResources::kRowResources[static_cast<size_t>(n)] == type) return n;
        return -1;
    }
    std::string Row(R type) { return "MenuResources/Row" + std::to_string(RowOf(type)); }
    // Reads the node's own flag and not its parents', so a child of a closed menu can still count
    // as shown. That is why the cases check the menu's root node when they ask whether a menu is
    // open.
    bool Shown(const std::string& path) { return N(path).activeSelf(); }
    // Each command needs its own line end. A script that fails is reported with its error text,
    // but the test continues after it.
    int Run(const std::string& lines) {
        const int rc = Script(lines);
        EXPECT_EQ(rc, 0) << err.str();
        return rc;
    }
};

TEST_F(MenuResourcesTest, RowsShowStockRatesAndIcons) {
    // A reference into the colony's registry: the figures must be written before the menu opens,
    // because nothing refreshes it afterwards in this case.
    Resource& iron = TheColony().resources.Get(R::Iron);
    iron.Stored = 120.25f;
    iron.SetStorage(500);
    iron.Consumption = -2.5f;
    iron.ConsumptionCapacity = -4;
    iron.Production = 12;
    iron.ProductionCapacity = 0.5f;
    Run("open Resources\n");
    EXPECT_EQ(Text("MenuResources/txtTitle"), "RESOURCES");
    EXPECT_EQ(Text("MenuResources/txtActual0"), Labels::Get("Actual") + "/" + Labels::Get("容量"));
    const std::string row = Row(R::Iron);
    EXPECT_EQ(Text(row + "/TextName"), Labels::Get("Iron"));
    // 120.25 is exact in a float, so this pins the rounding of a half: it goes up to 120.3, where
    // rounding to even would give 120.2.
    EXPECT_EQ(Text(row + "/TextStored"), "120.3 / 500.0");
    // The bar uses the unrounded stock, 120.25 of 500, and not the 120.3 of the text.
    EXPECT_FLOAT_EQ(N(row + "/ImageFill").image->fillAmount, 120.25f / 500.0f);
    EXPECT_EQ(Text(row + "/TextCons0"), "-2.5");
    EXPECT_EQ(Text(row + "/TextCons1"), "-4");
    EXPECT_EQ(Text(row + "/TextProd0"), "+12");
    // A fraction below one loses its leading zero in the rate columns: 0.5 becomes "+.5".
    EXPECT_EQ(Text(row + "/TextProd1"), "+.5");
    // The total is production plus the negative consumption, 12 - 2.5 = 9.5. The two capacities,
    // -4 and 0.5, have no part in it.
    EXPECT_EQ(Text(row + "/TextTotal"), "+9.5");
    // Fatal on purpose: the next line reads the sprite's name through this pointer.
    ASSERT_NE(N(row + "/ImageIcon").image->sprite, nullptr);
    EXPECT_EQ(N(row + "/ImageIcon").image->sprite->name, "icon_Iron");

    // Fourteen rows in their order, each named after its resource.
    for (int n = 0; n < MenuScriptResources::kRows; ++n) {
        const R type = MenuScriptResources::kRowResources[static_cast<size_t>(n)];
        EXPECT_EQ(Text("MenuResources/Row" + std::to_string(n) + "/TextName"), Labels::Get(Enums::Name(type))) << n;
    }
    // The loop takes its expected names from the same table that gives the order, so a reordered
    // table could still pass it. These two lines pin the ends.
    EXPECT_EQ(MenuScriptResources::kRowResources.front(), R::Workers);
    EXPECT_EQ(MenuScriptResources::kRowResources.back(), R::Pantenite);
}

TEST_F(MenuResourcesTest, NoStorageShowsZerosAnEmptyBarAndNoRed) {
    // Without storage the share would be 0 / 0, which is not a number in floating point; the row
    // must show an empty bar instead.
    Resource& fuel = TheColony().resources.Get(R::Fuel);
    fuel.Stored = 0;
    fuel.SetStorage(0);
    fuel.Production = 0;
    fuel.Consumption = 0;
    Run("open Resources\n");
    const std::string row = Row(R::Fuel);
    // Both zeros print without a decimal, unlike the "500.0" of the iron row.
    EXPECT_EQ(Text(row + "/TextStored"), "0 / 0");
    EXPECT_FLOAT_EQ(N(row + "/ImageFill").image->fillAmount, 0.0f);
    EXPECT_EQ(Text(row + "/TextProd0"), "0");
    EXPECT_EQ(Text(row + "/TextTotal"), "0");
    // 15/255 is the ordinary background. Nothing stored in no storage is not low stock, while 0 of
    // 500 in the water case below is.
    EXPECT_FLOAT_EQ(N(row).image->color.a, 15.0f / 255.0f);
}

TEST_F(MenuResourcesTest, ARowTurnsRedAndSignedBelowATenthOfItsStorageAndFollowsTheRefresh) {
    Resource& water = TheColony().resources.Get(R::Water);
    water.SetStorage(500);
    struct Case {
        float stored;
        bool red;
    };
    Run("open Resources\n");
    // A tenth of 500 is 50, and 50 itself is still ordinary, so the comparison is strict. The
    // colours alternate, so a row that kept its previous look would fail in the next round.
    for (const Case c : {Case{40, true}, Case{50, false}, Case{0, true}, Case{500, false}}) {
        water.Stored = c.stored;
        colony->menus().UpdateCurrentMenu();  // the step's refresh
        // Only red and alpha are compared: 255 and 60 when low, 220 and 15 otherwise.
        const engine::Color color = N(Row(R::Water)).image->color;
        EXPECT_FLOAT_EQ(color.r, c.red ? 1.0f : 220.0f / 255.0f) << c.stored;
        EXPECT_FLOAT_EQ(color.a, (c.red ? 60.0f : 15.0f) / 255.0f) << c.stored;
        // Red alone is lost on players who do not see it: the low stock carries a sign too.
        EXPECT_EQ(Text(Row(R::Water) + "/TextStored"),
                  (c.red ? "! " : "") + Helper::FloatToString(c.stored, "0.0") + " / 500.0");
    }
}

TEST_F(MenuResourcesTest, ARowOpensItsDetailWithItsChainAndBackReturns) {
    struct Case {
        R type;
        const char* chain;  // nothing for none
    };
    // Food shares the water chain, and Workers and Electricity have none. Both follow a resource
    // that has a chain, so a chain left visible from the round before is caught.
    const Case cases[] = {{R::Food, "ProdViewWater"},         {R::Workers, nullptr},
                          {R::Concrete, "ProdViewConcrete"},  {R::Tools, "ProdViewTool"},
                          {R::PanteniteOre, "ProdViewPantenite"}, {R::Electricity, nullptr}};
    const char* chains[] = {"ProdViewConcrete", "ProdViewTool", "ProdViewPantenite", "ProdViewWater"};
    Run("open Resources\n");
    for (const Case& c : cases) {
        const std::string name = Enums::Name(c.type);
        Resource& r = TheColony().resources.Get(c.type);
        r.Consumption = -2.5f;
        r.Production = 12;
        r.Stored = 42.4f;
        // Each round starts from the open list; the back button at the end of the round brings it
        // up again for the next tap.
        Run("tap " + Row(c.type) + "/Button\n");
        EXPECT_EQ(colony->menus().CurrentMenu(), Menu::ResourceDetail) << name;
        EXPECT_TRUE(Shown("MenuResourceDetail"));
        EXPECT_FALSE(Shown("MenuResources"));
        EXPECT_TRUE(colony->panZoom()->Lock) << "the detail locks the map again after the list's close";
        EXPECT_EQ(Text("MenuResourceDetail/txtName"), Format::ToUpper(Labels::Get(name)));
        EXPECT_EQ(Text("MenuResourceDetail/txtDesc"), Labels::Get(name + "_DESC"));
        EXPECT_EQ(Text("MenuResourceDetail/txtConsp"), "-2.5");
        EXPECT_EQ(Text("MenuResourceDetail/txtProd"), "+12");
        // The detail shows whole units, 42.4 as "42", where the list keeps one decimal.
        EXPECT_EQ(Text("MenuResourceDetail/txtStored"), "42");
        // The storage is not set by this case, so the expected text is taken from the registry.
        EXPECT_EQ(Text("MenuResourceDetail/txtStorage"), Helper::FloatToString(r.Storage(), "0"));
        EXPECT_EQ(N("MenuResourceDetail/imgIcon").image->sprite->name, "icon_" + name);
        // All four chains are checked for each resource, at most one of them shown. The null test
        // comes first because a std::string must not be built from a null pointer.
        for (const char* chain : chains)
            EXPECT_EQ(Shown(std::string("MenuResourceDetail/") + chain), c.chain && std::string(c.chain) == chain)
                << name << " " << chain;

        // The detail keeps the figures of its opening.
        r.Stored = 7;
        // The same call that refreshes the list must leave the open detail alone: 7 is in stock,
        // 42 stays on screen.
        colony->menus().UpdateCurrentMenu();
        EXPECT_EQ(Text("MenuResourceDetail/txtStored"), "42");

        Run("tap MenuResourceDetail/btnBack\n");
        EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Resources) << name;
        EXPECT_TRUE(Shown("MenuResources"));
        EXPECT_FALSE(Shown("MenuResourceDetail"));
        EXPECT_TRUE(colony->panZoom()->Lock);
    }
    // The last round ended in the list, so this closes the list itself, and only now is the map
    // released.
    Run("tap MenuResources/BtnClose2\n");
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    EXPECT_FALSE(colony->panZoom()->Lock);
}

TEST_F(MenuResourcesTest, DetailClosesByEitherButtonAndUnlocksTheMap) {
    for (const char* close : {"btnClose2", "btnClose"}) {
        Run("open Resources\ntap " + Row(R::Water) + "/Button\n");
        ASSERT_EQ(colony->menus().CurrentMenu(), Menu::ResourceDetail);
        // Click() is called on the button itself, so nothing lying over it on the screen can take
        // the tap.
        N(std::string("MenuResourceDetail/") + close).button->Click();
        EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None) << close;
        EXPECT_FALSE(Shown("MenuResourceDetail"));
        EXPECT_FALSE(colony->panZoom()->Lock) << close;
    }
    // Opening another menu over the resources menu unlocks the map.
    Run("open Resources\n");
    // Confirms the lock before the switch; otherwise the unlocked map afterwards would prove
    // nothing.
    EXPECT_TRUE(colony->panZoom()->Lock);
    Run("open LifeSupport\n");
    EXPECT_FALSE(colony->panZoom()->Lock);
    EXPECT_FALSE(Shown("MenuResources"));
}

// With the loop running: the list follows the storages within the production cycle, the detail
// keeps the figures of its opening until it is opened again.
TEST_F(MenuResourcesTest, TheListFollowsProductionCyclesAndTheDetailDoesNot) {
    Game().IsStarted = true;
    // Points into the save data itself, so what is written through it later is what the running
    // colony reads. With several concrete storages the last one would be kept.
    Building* store = nullptr;
    for (Building& b : Data().Buildings)
        if (b.ID == "CONCRETESTORAGE") store = &b;
    ASSERT_NE(store, nullptr) << "a new colony has a concrete storage";
    // Read from the building rather than written as a number. The later checks also need it to be
    // the colony's whole concrete capacity.
    const std::string capacity = Helper::FloatToString(store->StorageCapacity(Enums::Resource::Concrete), "0.0");
    Run("open Resources\n");
    // Written to the building and not to the registry: the running cycle has to carry it into the
    // list during the wait.
    store->Stored = 123;
    Run("wait 2\n");
    EXPECT_EQ(Text(Row(R::Concrete) + "/TextStored"), "123.0 / " + capacity);

    Run("tap " + Row(R::Concrete) + "/Button\n");
    EXPECT_EQ(Text("MenuResourceDetail/txtStored"), "123");
    store->Stored = 50;
    Run("wait 3\n");
    EXPECT_EQ(Text("MenuResourceDetail/txtStored"), "123") << "filled once, when it opened";
    N("MenuResourceDetail/btnBack").button->Click();  // the walkthrough's message may lie over it by now
    // Together with the unsigned 123.0 above, the sign here needs a capacity over 500 and no more
    // than 1230, since the limit is a tenth of it.
    EXPECT_EQ(Text(Row(R::Concrete) + "/TextStored"), "! 50.0 / " + capacity) << "below a tenth: low";
    Run("tap " + Row(R::Concrete) + "/Button\n");
    EXPECT_EQ(Text("MenuResourceDetail/txtStored"), "50");
}

// A refused purchase offers the help button; it opens the detail of the missing resource.
TEST_F(MenuResourcesTest, TheHudHelpButtonOpensTheDetailOfTheMissingResource) {
    // Called directly in place of a refused purchase. The detail then opens without the list
    // before it and must still lock the map.
    colony->hud().ShowResourceHelp(R::Tools);
    Run("tap btnHelp\n");
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::ResourceDetail);
    EXPECT_EQ(Text("MenuResourceDetail/txtName"), Format::ToUpper(Labels::Get("Tools")));
    EXPECT_TRUE(Shown("MenuResourceDetail/ProdViewTool"));
    EXPECT_TRUE(colony->panZoom()->Lock);
}

// The panels stop above the HUD's bottom bar: every menu button stays tappable over each of them.
TEST_F(MenuResourcesTest, TheBottomBarStaysTappableOverEachPanel) {
    // Three panels against seven buttons, less the two panels that have a button of their own in
    // the list, make 19 pairs.
    const Menu panels[] = {Menu::LifeSupport, Menu::Resources, Menu::ResourceDetail};
    const Menu buttons[] = {Menu::Experience, Menu::Objectives,   Menu::Alerts,  Menu::LifeSupport,
                            Menu::Resources,  Menu::Construction, Menu::Settings};
    for (const Menu panel : panels) {
        for (const Menu target : buttons) {
            // With its own button the menu would already be the target before the tap, so the
            // check would hold without one.
            if (target == panel) continue;
            // The detail needs a resource to show, so it has an opening call of its own.
            if (panel == Menu::ResourceDetail)
                colony->menus().OpenMenuResourceDetail(R::Water);
            else
                colony->menus().OpenMenu(panel);
            ASSERT_EQ(colony->menus().CurrentMenu(), panel);
            // Script is used instead of Run so that the failure message can name the panel as well
            // as the button.
            EXPECT_EQ(Script("open " + Enums::Name(target) + "\n"), 0) << Enums::Name(panel) << ": " << err.str();
            EXPECT_EQ(colony->menus().CurrentMenu(), target) << Enums::Name(panel);
            colony->menus().CloseMenu();
        }
    }
}

}  // namespace
