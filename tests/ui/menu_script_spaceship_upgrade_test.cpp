// The upgrade menu on the colony scene: levels, prices and bars, and a purchase through its buttons.

#include <optional>

#include "persist/format.h"
#include "ship_menus_fixture.h"

using Menu = Enums::Menu;

namespace {

// Puts levels and credit straight into the game data, opens the upgrade panel and reads the
// outcome back from its texts, bars and the ship's figures. Purchases go through taps on the
// panel's own buttons, so the credit set just before a tap decides what happens. The digit ending
// a node's name, 0 to 3, picks the upgrade it belongs to.
const std::string U = "MenuSpaceshipUpgrade/";

class UpgradeMenuTest : public ShipMenusTest {
protected:
    void SetUp() override {
        ShipMenusTest::SetUp();
        StartHeld();
    }

};

TEST_F(UpgradeMenuTest, ShowsEachUpgradesLevelPriceAndBar) {
    Ship(2).UpgradeFuelCapacity = 2;
    Ship(2).UpgradeTime = 5;
    Menus().OpenMenu(Menu::SpaceshipUpgrade);
    EXPECT_EQ(TextOf(U + "txtTitle"), Format::ToUpper(Labels::Get("SpaceshipUpgrade")));
    const char* levels[] = {"0/5", "2/5", "0/5", "5/5"};
    // The step from level n costs 5000 * (n + 1): 5000 at level 0, 15000 at level 2.
    const char* prices[] = {"-5000", "-15000", "-5000", "-30000"};  // level 5 still shows a sixth step
    // The bar is the level over five, so level 2 fills 2 / 5 = 0.4.
    const float fills[] = {0.0f, 0.4f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        EXPECT_EQ(TextOf(U + "txtTitle" + n), Labels::Get("SPACESHIP_UPGRADE_NAME" + n));
        EXPECT_EQ(TextOf(U + "txtDesc" + n), Labels::Get("SPACESHIP_UPGRADE_DESC" + n));
        EXPECT_EQ(TextOf(U + "txtLevel" + n), levels[i]);
        EXPECT_EQ(TextOf(U + "txtPrice" + n), prices[i]);
        EXPECT_FLOAT_EQ(Node(U + "imgFill" + n).image->fillAmount, fills[i]);
    }
}

TEST_F(UpgradeMenuTest, ExactlyTheFirstPriceBuysAStepAndHalfACreditLessDoesNot) {
    Menus().OpenMenu(Menu::SpaceshipUpgrade);
    Data().credit = 4999.5f;
    TapNode(U + "btnUpgrade1");
    EXPECT_EQ(Ship(2).UpgradeFuelCapacity, 0);
    EXPECT_EQ(Data().credit, 4999.5f);
    // The whole list is compared: a refusal raises this one alert and makes no other recorded
    // call.
    EXPECT_EQ(hud->calls, std::vector<std::string>{"alert:" + Labels::Get("NOT_ENOUGH_XX0", "Credits")});
    EXPECT_EQ(TextOf(U + "txtLevel1"), "0/5");

    Data().credit = 5000.0f;
    TapNode(U + "btnUpgrade1");
    EXPECT_EQ(Ship(2).UpgradeFuelCapacity, 1);
    EXPECT_EQ(Data().credit, 0.0f);
    EXPECT_EQ(TextOf(U + "txtLevel1"), "1/5");
    EXPECT_EQ(TextOf(U + "txtPrice1"), "-10000");
    EXPECT_FLOAT_EQ(Node(U + "imgFill1").image->fillAmount, 0.2f);
    EXPECT_EQ(Ship(2).FuelCapacity(), 500.0f);
}

TEST_F(UpgradeMenuTest, EveryButtonBuysItsOwnUpgradeUpToLevelFive) {
    Menus().OpenMenu(Menu::SpaceshipUpgrade);
    Data().credit = 300000.0f;
    for (int i = 0; i < 4; ++i) {
        DragIntoSight(U + "btnUpgrade" + std::to_string(i));  // the list scrolls below the HUD
        // Five steps cost 5000 + 10000 + 15000 + 20000 + 25000 = 75000, so four upgrades use up
        // the 300000 exactly. The sixth tap must buy nothing.
        for (int step = 0; step < 6; ++step) TapNode(U + "btnUpgrade" + std::to_string(i));
    }
    EXPECT_EQ(Data().credit, 0.0f);
    EXPECT_EQ(Ship(2).SlotCapacity(), 1750.0f);
    EXPECT_EQ(Ship(2).FuelCapacity(), 900.0f);
    EXPECT_EQ(Ship(2).FuelConsumption(), 2.0f);
    EXPECT_EQ(Ship(2).TravelTime(), 70);
    // The last button's sixth tap comes with no credit left, yet no alert may appear: a full level
    // has to be ruled out before the credit is.
    EXPECT_TRUE(hud->calls.empty());
    TapNode(U + "BtnClose2");
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
    Menus().OpenMenu(Menu::SpaceshipUpgrade);
    TapNode(U + "BtnClose");
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
}

}  // namespace
