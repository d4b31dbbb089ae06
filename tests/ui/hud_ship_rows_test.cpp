// Each ship's HUD row is a button that does what tapping the ship on the map does, also while a
// panel covers the spaceport, on a small and a large screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "persist/labels.h"
#include "persist/settings.h"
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

    static engine::Rect ScreenRect(const engine::Node& n) {
        const engine::Rect r = n.LocalRect();
        const engine::Vec2 a = n.view.toScreen.Apply({r.x, r.y}), b = n.view.toScreen.Apply({r.x + r.w, r.y + r.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static engine::Rect Intersection(const engine::Rect& r, const engine::Rect& c) {
        const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        const float x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // The shown parts of a panel that are drawn or take taps and lie over one of the rectangles.
    std::vector<std::string> Over(const engine::Node& panel, const std::vector<engine::Rect>& hud) {
        colony->UpdateView();
        std::vector<std::string> over;
        Walk(panel, [&](const engine::Node& n) {
            if (!n.view.shown || !(n.image || n.button || n.text)) return;
            engine::Rect c = ScreenRect(n);
            for (const engine::Node* a = n.parent(); a; a = a->parent())
                if (a->clipChildren) c = Intersection(c, ScreenRect(*a));  // what its lists leave in sight
            if (c.w <= 0 || c.h <= 0) return;
            for (const engine::Rect& h : hud)
                if (c.x < h.x + h.w && h.x < c.x + c.w && c.y < h.y + h.h && h.y < c.y + c.h) {
                    over.push_back(n.Path());
                    break;
                }
        });
        return over;
    }
    template <class F>
    static void Walk(const engine::Node& node, const F& f) {
        if (!node.activeSelf()) return;
        f(node);
        for (const auto& child : node.children()) Walk(*child, f);
    }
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

// The ship panels start below the HUD's figures, speed buttons and ship rows, at every text size:
// nothing of theirs lies over the HUD, and a row switches from one ship's panel to another's.
TEST_P(HudShipRowsTest, ARowSwitchesShipsWithAShipPanelOpen) {
    StartLanded();
    colony->UpdateView();
    const engine::Rect top = ScreenRect(Node("HudTop")), speed = ScreenRect(Node("HudSpeed"));
    for (const int size : Settings::TextSizes) {
        Settings::Values->TextSize = size;
        for (const M open : {M::SpaceshipCargo0, M::SpaceshipCargo1, M::SpaceshipCargo2, M::SpaceshipUpgrade}) {
            for (int ship = 0; ship < 3; ++ship) {
                if (kCargo[ship] == open) continue;  // its own row closes the panel
                SCOPED_TRACE(Row(ship) + " over " + Enums::Name(open) + " at " + std::to_string(size) + "%");
                Menus().CloseMenu();
                Menus().OpenMenu(open);
                Frames(1);
                ASSERT_EQ(Menus().CurrentMenu(), open);
                EXPECT_EQ(Over(*Menus().Panel(open), {top, speed}), std::vector<std::string>{});
                TapNode(Row(ship));
                EXPECT_EQ(Menus().CurrentMenu(), kCargo[ship]);
            }
        }
    }
}

// A level-up banner and a message over a ship panel find their room on the panel, not over the
// HUD's rows, also with the list scrolled to its end: each row still switches ships.
TEST_P(HudShipRowsTest, TheBannerAndAMessageLeaveTheRowsFree) {
    StartLanded();
    for (const M open : {M::SpaceshipCargo2, M::SpaceshipUpgrade}) {
        for (int ship = 0; ship < 2; ++ship) {
            SCOPED_TRACE(Row(ship) + " over " + Enums::Name(open));
            Menus().CloseMenu();
            Menus().OpenMenu(open);
            DragIntoSight(open == M::SpaceshipUpgrade ? "MenuSpaceshipUpgrade/btnUpgrade3"
                                                      : "MenuSpaceshipCargo/Slot9/ButtonPlus");
            TheColony().xpQueue = 0.0f;
            Data().Xp.Level = 1;
            Data().Xp.Value = 1545;
            TheColony().AddXp(Enums::ExperienceType::TRADE, 20);  // passes level 2
            TheColony().ShowMessage(Labels::Get("TIP_WORKERS_REQUIRED"));
            Frames(160);  // the message typed out
            ASSERT_TRUE(Shown("animReveal"));
            ASSERT_TRUE(Shown("MessageBox"));
            TapNode(Row(ship));
            EXPECT_EQ(Menus().CurrentMenu(), kCargo[ship]);
            ReadMessages();
            colony->hud().HideRevealAnimation();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudShipRowsTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         [](const auto& param_info) {
                             return std::to_string(param_info.param.first) + "x" + std::to_string(param_info.param.second);
                         });
}  // namespace
