// The cargo menu on the colony scene: what its buttons and slot views show for each kind of ship,
// and what a tap on them does.

#include <optional>

#include "persist/format.h"
#include "persist/helper.h"
#include "rules/resources.h"
#include "ship_menus_fixture.h"
#include "ui/sound_manager.h"
#include "ui/trade_menu_item_script.h"

using R = Enums::Resource;
using State = Enums::SpaceshipState;
using Menu = Enums::Menu;

namespace {

// Opens the cargo menu for a trade ship and for a contract ship, taps its buttons, and compares
// the slot views with the cargo, stock, credit and fuel behind them. Cases prepare a ship or a
// storage by writing to it directly, then open the menu, tap, or call UpdateCurrentMenu, because a
// direct write does not redraw an open panel. Slot i of the panel stands for entry i of the ship's
// SlotsBuy or SlotsSell, depending on the menu's mode. That mode outlives a change of ship, so the
// order in which menus are opened matters.
const std::string P = "MenuSpaceshipCargo/";

// SlotPath(2, "ButtonPlus") gives "MenuSpaceshipCargo/Slot2/ButtonPlus".
std::string SlotPath(int i, const std::string& part) {
    return P + "Slot" + std::to_string(i) + "/" + part;
}

// Ship number and menu go together: Ship(0) with SpaceshipCargo0 is the contract ship, Ship(2)
// with SpaceshipCargo2 the trade ship. A case that mixes them would check a ship the panel does
// not show.
class CargoMenuTest : public ShipMenusTest {
protected:
    void SetUp() override {
        ShipMenusTest::SetUp();
        StartHeld();
    }

    // A contract ship on the pad with an order of these lines.
    Spaceship& Contract(std::vector<std::pair<R, float>> lines) {
        // A reference to the colony's own ship. Its sell slots are replaced by fresh ones before
        // the lines go in, so nothing of an earlier order remains and unused slots keep their
        // defaults. There must be no more lines than SlotCount, as the loop does not check.
        Spaceship& s = Ship(0);
        s.State = State::LANDED;
        s.TimeRemain = 190;
        s.CreditPenalty = -650.0f;
        s.SlotsSell = std::vector<SpaceshipSlot>(Spaceship::SlotCount);
        for (size_t i = 0; i < lines.size(); ++i) {
            s.SlotsSell[i].ResourceType = lines[i].first;
            s.SlotsSell[i].Capacity = lines[i].second;
        }
        return s;
    }
    // Enough of a good in the colony's storages, in a storage on that slot.
    void Stock(int slot, const std::string& id, R type, float amount) {
        // Writing Stored on the building is not enough: UpdateResource brings the registry's
        // figure for the good up to date, and that is the one the menu shows.
        Place(TheColony(), slot, id).Stored = amount;
        TheColony().UpdateResource(type);
    }
    // Effects the scene's sound player has played: each takes the next source of its pool.
    int SoundTurn() { return colony->sound().indexSourceSound; }
    // The turn wraps at the size of the pool: one effect after the last source leads back to 0. A
    // full round of the pool would look like no effect at all.
    static int After(int turn, int effects) { return (turn + effects) % SoundManager::kEffectSources; }

};

TEST_F(CargoMenuTest, TheShipButtonsOpenAHiddenPanelSetForTheShip) {
    EXPECT_FALSE(ShownNow(P + "txtTitle"));
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    EXPECT_TRUE(ShownNow(P + "txtTitle"));
    EXPECT_EQ(TextOf(P + "txtTitle"), Format::ToUpper(Labels::Get("SpaceshipCargo")));
    EXPECT_EQ(Cargo().currentSpaceship, &Ship(2));
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeBuy);
    // Buy mode over the new game's trade ship: workers first, 20 aboard, at their price.
    EXPECT_EQ(TextOf(SlotPath(0, "TextName")), Labels::Get("Workers"));
    EXPECT_EQ(TextOf(SlotPath(0, "TextAmount2")), "x20");
    // Prices carry the sign of the credit change, so buying shows a minus and selling a plus.
    EXPECT_EQ(TextOf(SlotPath(0, "TextPrice")), "-11");
    EXPECT_EQ(TextOf(SlotPath(1, "TextAmount")), "400");  // the colony's concrete
    EXPECT_EQ(TextOf(SlotPath(1, "TextPrice")), "-2.8");
    EXPECT_EQ(Node(SlotPath(1, "ImageIcon")).image->sprite,
              engine::Assets::GetSprite("Sprites/icon/icon_Concrete"));
    EXPECT_EQ(Node(P + "Slot1").image->sprite, engine::Assets::GetSprite("Sprites/trade_menu_item1"));
    EXPECT_EQ(Node(P + "Slot8").image->sprite, engine::Assets::GetSprite("Sprites/trade_menu_item_locked"));
    EXPECT_EQ(TextOf(P + "txtFuelValue"), "400.0 / 400.0");
    EXPECT_EQ(Node(P + "imgFuel").image->fillAmount, 1.0f);
    // The open panel keeps drags off the map, over its cards and around them; the menu bar at the
    // bottom stays the HUD's.
    engine::Node& panel = Node("MenuSpaceshipCargo");
    colony->UpdateView();
    for (const engine::Vec2 at : {engine::Vec2{540, 960}, engine::Vec2{5, 205}}) {
        bool blocked = false;
        // A point counts as covered when at least one node under it lies inside the panel and has
        // "Hud" in its name; being inside the panel is not enough.
        for (const engine::Node* n : colony->RaycastAll(at))
            blocked |= n->IsInside(panel) && n->name.find("Hud") != std::string::npos;
        EXPECT_TRUE(blocked) << at.x << "," << at.y;
    }
    // The reverse check, for a point in the bottom bar: no node of the panel may be under it.
    for (const engine::Node* n : colony->RaycastAll({540, 100}))
        EXPECT_FALSE(n->IsInside(panel)) << n->Path();

    TapNode(P + "BtnClose");
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
    EXPECT_FALSE(ShownNow(P + "txtTitle"));
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    TapNode(P + "BtnClose2");
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
}

TEST_F(CargoMenuTest, ABuyTapMovesOnePortionAndRedrawsItsSlot) {
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    // Stock and size are chosen so that a whole portion fits: 400 + 100 = 500, below the 600 of
    // the storage.
    Data().Buildings[233].Stored = 400.0f;  // the starting tool storage, 600 in size
    TheColony().UpdateResource(R::Tools);
    const float credit = Data().credit;
    const int turn = SoundTurn();
    TapNode(SlotPath(2, "ButtonPlus"));

    EXPECT_EQ(TheColony().resources.Get(R::Tools).Stored, 500.0f);
    EXPECT_EQ(Ship(2).SlotsBuy[2].Stored, 300.0f);
    // One portion is 100 units, here for 420 credits, so 4.2 each.
    EXPECT_FLOAT_EQ(Data().credit, credit - 420.0f);
    EXPECT_EQ(TextOf(SlotPath(2, "TextAmount")), "500");
    EXPECT_EQ(TextOf(SlotPath(2, "TextAmount2")), "x300");
    EXPECT_EQ(colony->sound().LastPlayed(), "sfx_beep");
    EXPECT_EQ(SoundTurn(), After(turn, 1)) << "one effect";
    // The burst plays at the plus button as its first child, and goes once its particles are gone.
    engine::Node& plus = Node(SlotPath(2, "ButtonPlus"));
    // Fatal checks, because front() on an empty list is undefined and the particles are read
    // through next.
    ASSERT_FALSE(plus.children().empty());
    ASSERT_TRUE(plus.children().front()->particles);
    EXPECT_TRUE(plus.children().front()->particles->Playing());
    Frames(40);
    // The button may have other children, so it is enough that the first one is no longer a burst.
    EXPECT_TRUE(plus.children().empty() || !plus.children().front()->particles);

    // The slot's last hundred locks it.
    Ship(2).SlotsBuy[2].Stored = 100.0f;
    // With exactly one portion left the purchase still goes through and leaves 0.
    TapNode(SlotPath(2, "ButtonPlus"));
    EXPECT_EQ(Ship(2).SlotsBuy[2].Stored, 0.0f);
    EXPECT_EQ(Node(P + "Slot2").image->sprite, engine::Assets::GetSprite("Sprites/trade_menu_item_locked"));
    // An empty slot says so and moves nothing, with no beep: the warning's sound alone.
    const int beforeRefusal = SoundTurn();
    // The tap is refused before any trade, so a single warning sound plays and the turn moves by
    // one, not two.
    TapNode(SlotPath(2, "ButtonPlus"));
    EXPECT_EQ(hud->calls.back(), "alert:" + Labels::Get("MSG_SPACESHIP_SLOT_EMPTY"));
    EXPECT_EQ(colony->sound().LastPlayed(), "sfx_warning_negative");
    EXPECT_EQ(SoundTurn(), After(beforeRefusal, 1));
}

TEST_F(CargoMenuTest, ASlotViewWithoutAnEffectShowsNothing) {
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    // The effect is optional: the trade must still go through, 100 units of it, with nothing added
    // under the button.
    Cargo().items[1]->vfxClicked = nullptr;
    TapNode(SlotPath(1, "ButtonPlus"));
    EXPECT_EQ(Ship(2).SlotsBuy[1].TotalTraded, 100.0f);
    EXPECT_TRUE(Node(SlotPath(1, "ButtonPlus")).children().empty());
}

TEST_F(CargoMenuTest, TheHintOfTheFirstTwoObjectiveSetsStopsAtTheFirstTap) {
    for (int set : {0, 1}) {
        SCOPED_TRACE(set);
        Data().objectiveSet = set;
        Menus().OpenMenu(Menu::SpaceshipCargo2);
        // Set 0 animates slot 0 and set 1 animates slot 1; Param 1 runs the hint and 0 stops it.
        EXPECT_EQ(Node(P + "Slot" + std::to_string(set)).animator->GetInteger("Param"), 1);
        EXPECT_EQ(Cargo().itemAnimation, set);
        Ship(2).SlotsBuy[set].Stored = 0.0f;  // a refused tap stops it too
        TapNode(SlotPath(set, "ButtonPlus"));
        EXPECT_EQ(Node(P + "Slot" + std::to_string(set)).animator->GetInteger("Param"), 0);
        Menus().CloseMenu();
    }
    Data().objectiveSet = 2;
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    EXPECT_EQ(Node(P + "Slot0").animator->GetInteger("Param"), 0);
    // Opening with a later set starts no hint but does not reset the number either, so 1 is left
    // over from the round before.
    EXPECT_EQ(Cargo().itemAnimation, 1);
}

TEST_F(CargoMenuTest, SellModeShowsTheShipsRoomAndNothingForWorkers) {
    // 40 is less than a portion of 100, which the taps below rely on.
    Stock(300, "WATERSTORAGE", R::Water, 40.0f);
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    TapNode(P + "btnSell");
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeSell);
    EXPECT_EQ(Node(P + "btnSell").image->color.g, engine::Color::Bytes(91, 250, 91).g);
    EXPECT_EQ(Node(P + "btnBuy").image->color.r, engine::Color::Bytes(168, 168, 168).r);
    // Workers can be bought but not sold, so their slot stays in place with all of its texts
    // empty.
    for (const char* part : {"TextName", "TextAmount", "TextAmount2", "TextPrice"})
        EXPECT_EQ(TextOf(SlotPath(0, part)), "") << part;
    EXPECT_EQ(TextOf(SlotPath(3, "TextName")), Labels::Get("Water"));
    EXPECT_EQ(TextOf(SlotPath(3, "TextAmount")), "40");
    // In sell mode the second amount is loaded over room, "0/500", where buy mode shows what is
    // aboard, as in "x20".
    EXPECT_EQ(TextOf(SlotPath(3, "TextAmount2")), "0/500");
    EXPECT_EQ(TextOf(SlotPath(3, "TextPrice")), "+4.1");
    EXPECT_EQ(Node(P + "Slot3").image->sprite, engine::Assets::GetSprite("Sprites/trade_menu_item2"));
    EXPECT_EQ(Node(P + "Slot4").image->sprite, engine::Assets::GetSprite("Sprites/trade_menu_item_locked"));

    // Less than a portion: the whole stock goes; the next tap is refused.
    TapNode(SlotPath(3, "ButtonPlus"));
    EXPECT_EQ(TextOf(SlotPath(3, "TextAmount")), "0");
    EXPECT_EQ(TextOf(SlotPath(3, "TextAmount2")), "40/500");
    TapNode(SlotPath(3, "ButtonPlus"));
    EXPECT_EQ(hud->calls.back(), "alert:" + Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Water")));
    // The refused tap must leave the ship's load as it was.
    EXPECT_EQ(Ship(2).SlotsSell[3].Stored, 40.0f);
}

TEST_F(CargoMenuTest, AContractShipShowsItsOrderAndLaunchesOnlyWhenEveryLineIsExactlyFull) {
    // 175 takes two taps, 100 and then the remaining 75; 35 takes one. Both storages hold more
    // than enough, so only the order limits the load.
    Contract({{R::Iron, 175.0f}, {R::Mineral, 35.0f}});
    Stock(300, "IRONSTORAGE", R::Iron, 500.0f);
    Stock(301, "MINERALSTORAGE", R::Mineral, 500.0f);
    Menus().OpenMenu(Menu::SpaceshipCargo0);

    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeSell);
    // The text is built from the ship's remaining time and penalty, the 190 and -650 that Contract
    // set.
    EXPECT_EQ(TextOf(P + "txtDesc"), Labels::Get("SPACESHIP_ORDER_DESC", Helper::ToTimeString(190), "-650"));
    // A contract ship only takes goods: buying, upgrades and everything about fuel are hidden, and
    // launch stays hidden until the order is full.
    for (const char* hidden : {"btnBuy", "BtnUpgrade", "txtFuelValue", "imgFuel", "btnRefuel", "btnLaunch"})
        EXPECT_FALSE(ShownNow(P + hidden)) << hidden;
    EXPECT_TRUE(ShownNow(P + "btnSell"));
    EXPECT_EQ(TextOf(SlotPath(0, "TextAmount2")), "0/175");
    EXPECT_EQ(TextOf(SlotPath(2, "TextName")), "");

    const float credit = Data().credit;
    TapNode(SlotPath(0, "ButtonPlus"));
    EXPECT_EQ(TextOf(SlotPath(0, "TextAmount2")), "100/175");
    TapNode(SlotPath(0, "ButtonPlus"));
    EXPECT_EQ(TextOf(SlotPath(0, "TextAmount2")), "175/175");
    // Paid for the units really moved, 175 at 1.9 or 332.5, and not for two full portions.
    EXPECT_FLOAT_EQ(Data().credit, credit + 175.0f * 1.9f);
    Menus().UpdateCurrentMenu();
    EXPECT_FALSE(ShownNow(P + "btnLaunch"));  // the mineral line is still empty

    // A line over its amount does not count as full.
    Ship(0).SlotsSell[1].Stored = 35.5f;
    Menus().UpdateCurrentMenu();
    EXPECT_FALSE(ShownNow(P + "btnLaunch"));
    // Back to empty, so that the line is filled by a real tap, which loads 35 because there is no
    // room for a whole portion.
    Ship(0).SlotsSell[1].Stored = 0.0f;
    TapNode(SlotPath(1, "ButtonPlus"));
    Menus().UpdateCurrentMenu();
    EXPECT_TRUE(ShownNow(P + "btnLaunch"));

    TapNode(P + "btnLaunch");
    EXPECT_EQ(Ship(0).State, State::LAUNCHING);
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);  // lift-off closes the menu
}

TEST_F(CargoMenuTest, TheTradeShipRefuelsOrLaunchesByItsFuel) {
    struct Case {
        float fuel;
        bool launch;
    };
    // A trip burns 2 a second for 120 seconds; the tank must hold more than that.
    for (const Case c : {Case{0.0f, false}, Case{240.0f, false}, Case{240.5f, true}, Case{400.0f, true}}) {
        SCOPED_TRACE(c.fuel);
        Ship(2).FuelAmount = c.fuel;
        Menus().OpenMenu(Menu::SpaceshipCargo2);
        EXPECT_EQ(ShownNow(P + "btnLaunch"), c.launch);
        // While the ship waits, exactly one of the two buttons is shown, so refuelling is offered
        // whenever the launch is not.
        EXPECT_EQ(ShownNow(P + "btnRefuel"), !c.launch);
        EXPECT_EQ(TextOf(P + "txtDesc"), "");
        Menus().CloseMenu();
    }

    Stock(300, "FUELSTORAGE", R::Fuel, 1000.0f);
    Ship(2).FuelAmount = 150.0f;
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    TapNode(P + "btnRefuel");
    EXPECT_EQ(Ship(2).State, State::REFUELING);
    // 250 are missing from the tank of 400, and at 5 a tick that takes 50 ticks.
    EXPECT_EQ(Ship(2).TimeRemain, 50);
    EXPECT_FALSE(ShownNow(P + "btnRefuel"));
    EXPECT_FALSE(ShownNow(P + "btnLaunch"));
    // The ship is ticked by hand, so the figures are exact: one tick leaves 49 to go and 150 + 5 =
    // 155 in the tank.
    Ship(2).Tick(TheColony());
    Menus().UpdateCurrentMenu();
    EXPECT_EQ(TextOf(P + "txtDesc"), Labels::Get("Refueling") + "... " + Helper::ToTimeString(49));
    EXPECT_EQ(TextOf(P + "txtFuelValue"), "155.0 / 400.0");
    EXPECT_FALSE(ShownNow(P + "btnLaunch"));
    // The other 49 ticks add 245 to 155, which fills the tank to 400 and makes the ship ready.
    for (int i = 0; i < 49; ++i) Ship(2).Tick(TheColony());
    Menus().UpdateCurrentMenu();
    EXPECT_EQ(Ship(2).State, State::READY);
    EXPECT_TRUE(ShownNow(P + "btnLaunch"));
    EXPECT_FALSE(ShownNow(P + "btnRefuel"));
    TapNode(P + "btnLaunch");
    EXPECT_EQ(Ship(2).State, State::LAUNCHING);
}

TEST_F(CargoMenuTest, TheModeLastChosenStaysBetweenShips) {
    Contract({{R::Iron, 35.0f}});
    // The trade ship is opened first to show that buying is the mode at the start, before the
    // contract ship changes it.
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeBuy);
    EXPECT_EQ(Node(P + "btnBuy").image->color.r, 1.0f);  // red
    Menus().OpenMenu(Menu::SpaceshipCargo0);
    // A contract ship can only be sold to, so opening it switches the mode without a tap.
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeSell);
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeSell);
    // Controls hidden for the contract ship must come back with the trade ship, although the mode
    // stays on selling.
    EXPECT_TRUE(ShownNow(P + "btnBuy"));
    EXPECT_TRUE(ShownNow(P + "BtnUpgrade"));
    EXPECT_EQ(TextOf(SlotPath(1, "TextAmount2")), "0/500");
    TapNode(P + "btnBuy");
    EXPECT_EQ(Cargo().mode, MenuScriptSpaceshipCargo::kModeBuy);
    // The same slot is redrawn by the change of mode alone, from "0/500" to "x400".
    EXPECT_EQ(TextOf(SlotPath(1, "TextAmount2")), "x400");
}

TEST_F(CargoMenuTest, TheUpgradeButtonLeadsToTheUpgradeMenuAndBack) {
    Menus().OpenMenu(Menu::SpaceshipCargo2);
    TapNode(P + "BtnUpgrade");
    EXPECT_EQ(Menus().CurrentMenu(), Menu::SpaceshipUpgrade);
    EXPECT_TRUE(ShownNow("MenuSpaceshipUpgrade/txtTitle"));
    EXPECT_FALSE(ShownNow(P + "txtTitle"));
    TapNode("MenuSpaceshipUpgrade/BtnCargo");
    // The way back leads to the same trade ship's cargo menu that the upgrade was opened from.
    EXPECT_EQ(Menus().CurrentMenu(), Menu::SpaceshipCargo2);
    EXPECT_TRUE(ShownNow(P + "txtTitle"));
}

}  // namespace
