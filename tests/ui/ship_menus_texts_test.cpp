// Every text of the two ship menus within its rectangle, in every language, with the widest
// figures play can give them.


#include "support/text_fit.h"
#include "rules/resources.h"
#include "ship_menus_fixture.h"

using R = Enums::Resource;
using State = Enums::SpaceshipState;
using Menu = Enums::Menu;

namespace {

// Fills a colony, a trade ship and a contract ship with wide figures, then opens the cargo and
// upgrade menus in each language and measures their texts. The figures are set once before the
// language loop, and the loop only switches the trade ship's state and puts it back. One
// TextFitCheck gathers the results of the whole run, so its count at the end covers all the menus
// together.
class ShipMenusTextsTest : public ShipMenusTest {
  protected:
    void Check(const engine::Node& root, const std::string& where) { fit.Check(root, where); }
    TextFitCheck fit;
};

TEST_F(ShipMenusTextsTest, FitInEveryLanguage) {
    Start();
    Game().IsStarted = false;  // the figures stay the widest ones set here
    MenuManager& menus = colony->menus();
    // Full storages everywhere, an upgraded ship, an order of the top level with a long deadline.
    for (int i = 0; i < 10; ++i) {
        const char* stores[] = {"CONCRETESTORAGE", "TOOLSTORAGE",         "WATERSTORAGE",
                                "FOODSTORAGE",     "OXYGENSTORAGETANK",   "HYDROGENSTORAGETANK",
                                "FUELSTORAGE",     "PANTENITEORESTORAGE", "PANTENITESTORAGE",
                                "IRONSTORAGE"};
        for (int k = 0; k < 8; ++k) {
            // Eight buildings of each of the ten kinds need ids of their own: i * 8 + k runs
            // without gaps from 300 to 379, for example 326 for i = 3 and k = 2.
            Building& b = Place(TheColony(), 300 + i * 8 + k, stores[i]);
            b.Stored = b.StorageCapacity(b.StorageType());
        }
    }
    // Totals are taken from the buildings, so this has to follow the filling above.
    TheColony().UpdateResources();
    Spaceship& t = Ship(2);
    t.UpgradeSlotCapacity = 5;
    t.UpgradeFuelCapacity = 5;
    t.FuelAmount = 899.5f;
    for (auto& slot : t.SlotsSell) slot.Stored = 1749.5f;
    Spaceship& c = Ship(0);
    c.State = State::LANDED;
    c.TimeRemain = 3725;
    // Comes to -14850 - 500 = -15350, a minus sign and five digits to fit.
    c.CreditPenalty = -150.0f * 99 - 500;
    const R goods[] = {R::PanteniteOre, R::Hydrogen, R::Oxygen};
    for (int i = 0; i < 3; ++i) {
        c.SlotsSell[i].ResourceType = goods[i];
        c.SlotsSell[i].Capacity = 3500.0f;
        c.SlotsSell[i].Stored = 3499.5f;
    }

    for (const char* code : Settings::LanguageCodes) {
        Settings::Values->Language = code;
        Labels::Reset();
        menus.OpenMenu(Menu::SpaceshipCargo2);
        Check(Cargo().node(), std::string(code) + " buy");
        TapNode("MenuSpaceshipCargo/btnSell");
        Check(Cargo().node(), std::string(code) + " sell");
        t.State = State::REFUELING;
        t.TimeRemain = 3725;
        // The state changed while the menu was open, so it has to be refreshed before its texts
        // are measured.
        menus.UpdateCurrentMenu();
        Check(Cargo().node(), std::string(code) + " refuelling");
        // Put back so that the next language's buy and sell checks start from a landed ship again.
        t.State = State::LANDED;
        t.TimeRemain = 0;
        menus.OpenMenu(Menu::SpaceshipCargo0);
        Check(Cargo().node(), std::string(code) + " contract");
        menus.OpenMenu(Menu::SpaceshipUpgrade);
        Check(Upgrade().node(), std::string(code) + " upgrade");
        menus.CloseMenu();
    }
    // Guards against a walk that finds no texts and so passes: with three languages and five
    // checks in each, it asks for more than 20 texts a check on average.
    EXPECT_GT(fit.checked, 300);
}

}  // namespace
