// The ship menus' script commands: each presses the real button, opening the cargo menu first,
// and a button the player could not press stops the script with a message and changes nothing.

#include <optional>
#include <sstream>

#include "rules/resources.h"
#include "ship_menus_fixture.h"

using R = Enums::Resource;
using State = Enums::SpaceshipState;
using Menu = Enums::Menu;

namespace {

class TradeScriptTest : public ShipMenusTest {
protected:
    void SetUp() override {
        ShipMenusTest::SetUp();
        StartHeld();
        logs.lines.clear();
    }

    // Runs a script; returns its exit status, keeping what it wrote.
    int Play(const std::string& text) {
        out.str("");
        err.str("");
        return Script(text);
    }
    // The menus' openings and closings, as the menu switching logs them: "open:X", "close:X".
    std::vector<std::string> MenuCalls() const {
        std::vector<std::string> calls;
        for (const std::string& line : logs.lines) {
            for (const auto& [said, call] :
                 {std::pair{"OpenMenu: ", "open:"}, std::pair{"CloseMenu: ", "close:"}}) {
                const size_t at = line.find(said);
                if (at != std::string::npos)
                    calls.push_back(call + line.substr(at + std::string(said).size()));
            }
        }
        return calls;
    }

};

TEST_F(TradeScriptTest, BuyOpensTheShipsMenuAndTapsTheSlot) {
    Data().Buildings[233].Stored = 300.0f;
    TheColony().UpdateResource(R::Tools);
    EXPECT_EQ(Play("buy 2 2\nbuy 2 2\n"), 0) << err.str();
    EXPECT_EQ(Menus().CurrentMenu(), Menu::SpaceshipCargo2);
    EXPECT_EQ(TheColony().resources.Get(R::Tools).Stored, 500.0f);
    EXPECT_EQ(Ship(2).SlotsBuy[2].Stored, 200.0f);
    // Opened once: the second command found the menu open.
    EXPECT_EQ(MenuCalls(), std::vector<std::string>{"open:SpaceshipCargo2"});
}

TEST_F(TradeScriptTest, SellAndModePressTheModeButtons) {
    Place(TheColony(), 300, "WATERSTORAGE").Stored = 250.0f;
    TheColony().UpdateResource(R::Water);
    EXPECT_EQ(Play("sell 2 3\nmode 2 buy\n"), 0) << err.str();
    EXPECT_EQ(Ship(2).SlotsSell[3].Stored, 100.0f);
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeBuy);
    EXPECT_EQ(Play("mode 2 sell\n"), 0) << err.str();
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeSell);
}

TEST_F(TradeScriptTest, AContractShipHasNoBuyButton) {
    Spaceship& s = Ship(0);
    s.State = State::LANDED;
    s.SlotsSell[0].ResourceType = R::Iron;
    s.SlotsSell[0].Capacity = 35.0f;
    const float credit = Data().credit;
    EXPECT_EQ(Play("buy 0 0\n"), 1);
    EXPECT_NE(err.str().find("test.script:1: buy: MenuSpaceshipCargo/btnBuy is hidden"), std::string::npos)
        << err.str();
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);  // the menu it opened is closed again
    EXPECT_EQ(Data().credit, credit);
    EXPECT_EQ(Play("mode 0 buy\n"), 1);
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
}

TEST_F(TradeScriptTest, AShipAwayCannotOpenItsMenu) {
    // Ship 1 of a new game is in flight; another menu is open.
    Menus().OpenMenu(Menu::Alerts);
    EXPECT_EQ(Play("sell 1 0\n"), 1);
    EXPECT_NE(err.str().find("sell: the cargo menu of ship 1 cannot open while the ship is LAUNCHED"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Menus().CurrentMenu(), Menu::Alerts);
    EXPECT_EQ(Play("upgrade 0\n"), 0) << err.str();  // the trade ship is on its pad
}

TEST_F(TradeScriptTest, RefuelAndLaunchFollowTheFuel) {
    Place(TheColony(), 300, "FUELSTORAGE").Stored = 1000.0f;
    TheColony().UpdateResource(R::Fuel);
    Ship(2).FuelAmount = 400.0f;
    // A tank that holds enough for a trip shows no refuel button.
    EXPECT_EQ(Play("refuel\n"), 1);
    EXPECT_NE(err.str().find("refuel: MenuSpaceshipCargo/btnRefuel is hidden"), std::string::npos)
        << err.str();
    EXPECT_EQ(Ship(2).State, State::LANDED);

    Ship(2).FuelAmount = 100.0f;
    EXPECT_EQ(Play("launch 2\n"), 1);
    EXPECT_EQ(Play("refuel\n"), 0) << err.str();
    EXPECT_EQ(Ship(2).State, State::REFUELING);
    EXPECT_EQ(Play("refuel\n"), 1);  // both buttons hide while it refuels

    Ship(2).FuelAmount = 400.0f;
    Ship(2).State = State::READY;
    Ship(2).TimeRemain = 0;
    Menus().UpdateCurrentMenu();
    EXPECT_EQ(Play("launch 2\n"), 0) << err.str();
    EXPECT_EQ(Ship(2).State, State::LAUNCHING);
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
    EXPECT_EQ(Play("launch 2\n"), 1);
}

TEST_F(TradeScriptTest, UpgradeGoesThroughTheCargoMenu) {
    Data().credit = 5000.0f;
    EXPECT_EQ(Play("upgrade 3\n"), 0) << err.str();
    EXPECT_EQ(Ship(2).UpgradeTime, 1);
    EXPECT_EQ(Menus().CurrentMenu(), Menu::SpaceshipUpgrade);
    // Opening the upgrade menu closes the cargo menu first.
    EXPECT_EQ(MenuCalls(), (std::vector<std::string>{"open:SpaceshipCargo2", "close:SpaceshipCargo2",
                                                     "open:SpaceshipUpgrade"}));
    // Too few credits is the game's own refusal, not the script's.
    EXPECT_EQ(Play("upgrade 3\n"), 0) << err.str();
    EXPECT_EQ(Ship(2).UpgradeTime, 1);
    EXPECT_EQ(hud->calls.back(), "alert:" + Labels::Get("NOT_ENOUGH_XX0", "Credits"));
}

TEST_F(TradeScriptTest, BadNumbersAreNamed) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"buy 3 0", "buy: SHIP must be a whole number from 0 to 2, got '3'"},
        {"sell 2 10", "sell: SLOT must be a whole number from 0 to 9, got '10'"},
        {"mode 2 trade", "mode: the mode must be buy or sell, got 'trade'"},
        {"upgrade 4", "upgrade: N must be a whole number from 0 to 3, got '4'"},
        {"launch x", "launch: SHIP must be a whole number from 0 to 2, got 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Play(std::string(c.line) + "\n"), 1);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    EXPECT_TRUE(MenuCalls().empty());
}

}  // namespace
