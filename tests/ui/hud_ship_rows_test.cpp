// Each ship's HUD row is a button that does what tapping the ship on the map does, also while a
// panel covers the spaceport, on a small and a large screen.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/colony_fixture.h"

namespace {
using M = Enums::Menu;
using SS = Enums::SpaceshipState;

constexpr M kCargo[] = {M::SpaceshipCargo0, M::SpaceshipCargo1, M::SpaceshipCargo2};

class HudShipRowsTest : public ColonySceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void StartLanded() {
        Start(false, GetParam().first, GetParam().second);
        Game().IsStarted = false;  // no step moves a ship while the test looks
        for (Spaceship* ship : {&Data().Spaceship0, &Data().Spaceship1, &Data().Spaceship2}) ship->State = SS::LANDED;
        Frames(2);
        ReadMessages();
    }
    // A message, raised over the HUD beside some panels, is read and gone.
    void ReadMessages() {
        for (int n = 0; n < 10 && colony->hud().IsMessageBoxActive(); ++n) {
            TheColony().CloseMessage();
            Frames(1);
        }
        ASSERT_FALSE(colony->hud().IsMessageBoxActive());
    }
    MenuManager& Menus() { return colony->menus(); }
    static std::string Row(int ship) { return "HudShip" + std::to_string(ship); }
};

TEST_P(HudShipRowsTest, ARowOpensItsShipsCargoOverThePanelsThatLeaveTheHudOnScreen) {
    StartLanded();
    for (int ship = 0; ship < 3; ++ship) {
        const M others[] = {M::None,      M::Objectives, M::Alerts,     M::LifeSupport,
                            M::Resources, M::Experience, M::Settings, M::Construction};
        for (M open : others) {
            SCOPED_TRACE(Row(ship) + " over " + Enums::Name(open));
            Menus().CloseMenu();
            if (open != M::None) Menus().OpenMenu(open);
            ASSERT_EQ(Menus().CurrentMenu(), open);
            ReadMessages();
            const int turn = Turn();
            TapNode(Row(ship));
            EXPECT_EQ(Menus().CurrentMenu(), kCargo[ship]);
            EXPECT_TRUE(Shown("MenuSpaceshipCargo"));
            EXPECT_EQ(PlayedSince(turn), std::vector<std::string>{"sfx_beep"});
        }
    }
}

TEST_P(HudShipRowsTest, ARowRefusesAsItsShipDoes) {
    StartLanded();
    Data().Spaceship1.State = SS::LAUNCHED;
    // On the map the ship in flight opens nothing; its row, over a panel or not, neither.
    TapNode("btnSpaceship1");
    EXPECT_EQ(Menus().CurrentMenu(), M::None);
    TapNode(Row(1));
    EXPECT_EQ(Menus().CurrentMenu(), M::None);
    Menus().OpenMenu(M::Objectives);
    const int turn = Turn();
    TapNode(Row(1));
    EXPECT_EQ(Menus().CurrentMenu(), M::Objectives);
    EXPECT_TRUE(PlayedSince(turn).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudShipRowsTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         [](const auto& param_info) {
                             return std::to_string(param_info.param.first) + "x" + std::to_string(param_info.param.second);
                         });
}  // namespace
