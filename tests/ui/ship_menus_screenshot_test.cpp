// The two ship menus drawn offscreen in each language, written as PNG files (to the folder in
// REGOLITH_SHOT_DIR when set) for looking at; a few pixels tell that the mode tints and the fuel
// gauge land where they should.

#include <cstdlib>

#include "engine/sdl/renderer.h"
#include "rules/resources.h"
#include "ship_menus_fixture.h"

using R = Enums::Resource;
using State = Enums::SpaceshipState;
using Menu = Enums::Menu;

namespace {

std::string ShotDir() {
    const char* dir = std::getenv("REGOLITH_SHOT_DIR");
    return dir && *dir ? std::string(dir) + "/" : ::testing::TempDir();
}

class ShipMenusScreenshotTest : public ShipMenusTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ShipMenusTest::SetUp();
        Settings::Values->Language = GetParam();
        Labels::Reset();
        Start(true);
        Game().IsStarted = false;  // the shots show the figures set here
        // Some stock to trade, an upgraded ship, a contract with part of its order delivered.
        Place(TheColony(), 300, "WATERSTORAGE").Stored = 640.0f;
        Place(TheColony(), 301, "IRONSTORAGE").Stored = 420.0f;
        Place(TheColony(), 302, "FUELSTORAGE").Stored = 35.5f;
        TheColony().UpdateResources();
        Ship(2).FuelAmount = 212.5f;
        Ship(2).SlotsSell[3].Stored = 200.0f;
        Spaceship& c = Ship(0);
        c.State = State::LANDED;
        c.TimeRemain = 247;
        c.CreditPenalty = -2000.0f;
        c.SlotsSell = std::vector<SpaceshipSlot>(Spaceship::SlotCount);
        const std::pair<R, float> order[] = {{R::Iron, 595.0f}, {R::Mineral, 425.0f}, {R::Tools, 255.0f}};
        for (int i = 0; i < 3; ++i) {
            c.SlotsSell[i].ResourceType = order[i].first;
            c.SlotsSell[i].Capacity = order[i].second;
        }
        c.SlotsSell[0].Stored = 300.0f;
        Data().objectiveSet = 3;
    }

    engine::OffscreenTarget& Shoot(const std::string& name) {
        Frames(3);
        std::string error;
        const std::string file = ShotDir() + "cargo_" + name + "_" + GetParam() + ".png";
        EXPECT_TRUE(app_->Screenshot(file, error)) << error;
        return static_cast<engine::OffscreenBackend&>(app_->backend()).target();
    }

    // The colour inside a node, `dx` pixels right of its centre, in screenshot pixels.
    engine::Color At(engine::OffscreenTarget& target, const std::string& path, float dx = 0) {
        colony->UpdateView();
        const engine::Vec2 c = colony->ScreenCenter(Node(path));
        return target.PixelAt(static_cast<int>(c.x + dx), 1920 - static_cast<int>(c.y));
    }
};

TEST_P(ShipMenusScreenshotTest, TradeShipBuyAndSell) {
    colony->menus().OpenMenu(Menu::SpaceshipCargo2);
    auto& buy = Shoot("trade_buy");
    // The buy button is tinted red, the sell button grey; the gauge's filled part is amber.
    const engine::Color red = At(buy, "MenuSpaceshipCargo/btnBuy", -180);
    EXPECT_GT(red.r, 0.6f);
    EXPECT_LT(red.g, 0.4f);
    Cargo().Tick(MenuScriptSpaceshipCargo::kModeSell);
    auto& sell = Shoot("trade_sell");
    const engine::Color green = At(sell, "MenuSpaceshipCargo/btnSell", -180);
    EXPECT_GT(green.g, 0.6f);
    EXPECT_LT(green.r, 0.5f);
}

TEST_P(ShipMenusScreenshotTest, TradeShipRefuelling) {
    Ship(2).State = State::REFUELING;
    Ship(2).TimeRemain = 38;
    colony->menus().OpenMenu(Menu::SpaceshipCargo2);
    Shoot("trade_refuel");
    EXPECT_FALSE(ShownNow("MenuSpaceshipCargo/btnRefuel"));
    EXPECT_FALSE(ShownNow("MenuSpaceshipCargo/btnLaunch"));
    EXPECT_TRUE(ShownNow("MenuSpaceshipCargo/txtDesc"));
}

TEST_P(ShipMenusScreenshotTest, ContractShipWithItsOrder) {
    colony->menus().OpenMenu(Menu::SpaceshipCargo0);
    Shoot("contract");
    EXPECT_FALSE(ShownNow("MenuSpaceshipCargo/imgFuel"));
}

TEST_P(ShipMenusScreenshotTest, UpgradeMenu) {
    Ship(2).UpgradeSlotCapacity = 2;
    Ship(2).UpgradeFuelCapacity = 5;
    Ship(2).UpgradeTime = 1;
    colony->menus().OpenMenu(Menu::SpaceshipUpgrade);
    auto& shot = Shoot("upgrade");
    // A full bar is green at its centre; an empty one shows its dark back.
    EXPECT_GT(At(shot, "MenuSpaceshipUpgrade/imgFill1").g, 0.6f);
    DragIntoSight("MenuSpaceshipUpgrade/imgFill2");
    auto& scrolled = Shoot("upgrade_scrolled");
    EXPECT_LT(At(scrolled, "MenuSpaceshipUpgrade/imgFill2").g, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShipMenusScreenshotTest, ::testing::Values("ENG", "RUS", "DEU"));

}  // namespace
