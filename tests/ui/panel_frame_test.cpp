// One frame for every panel: the corner cross in the same place and of the same size on each, a
// bottom close button (where a panel has one) in the middle of its bottom edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "ui/hud_fixture.h"

namespace {
class PanelFrame : public HudTest {};

TEST_F(PanelFrame, ASingleCloseButtonSitsInTheMiddle) {
    struct Case {
        const char* hudButton;
        const char* panel;
        const char* close;
    };
    const Case cases[] = {
        {"btnMenuAlerts", "MenuAlerts", "BtnClose"},
        {"btnMenuPerformance", "MenuLifeSupport", "BtnClose"},
        {"btnMenuResources", "MenuResources", "BtnClose"},
        {"btnMenuSettings", "MenuSettings", "btnClose"},
    };
    Start();
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        TapNode(c.hudButton);
        engine::Node& panel = Node(c.panel);
        engine::Node& close = Node(std::string(c.panel) + "/" + c.close);
        colony->UpdateView();
        ASSERT_TRUE(close.view.shown);
        EXPECT_NEAR(colony->ScreenCenter(close).x, colony->ScreenCenter(panel).x, 1.0f);
        TapNode(std::string(c.panel) + "/" + c.close);
        EXPECT_EQ(Menus().CurrentMenu(), Enums::Menu::None);
    }
}

engine::Rect ScreenRect(const engine::Node& n) {
    const engine::Rect r = n.LocalRect();
    const engine::Vec2 a = n.view.toScreen.Apply({r.x, r.y}), b = n.view.toScreen.Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class EveryPanelsFrame : public ColonySceneTest {};

// Each of the eleven panels, opened by the player's taps (the HUD's buttons, a building, the trade
// ship, a resource's row), has its cross at the same inset from its frame's top right corner and
// of the same size, a bottom close button in the middle, and closes at a tap on the cross.
TEST_F(EveryPanelsFrame, TheCrossSitsAlikeInEveryCornerAndCloses) {
    struct Case {
        const char* open;    // script lines, through the real input path
        const char* frame;   // the node drawn as the panel's frame
        const char* cross;   // under the frame
        const char* bottom;  // the bottom close button, under the frame, where there is one
    };
    const Case cases[] = {
        {"open Experience\n", "MenuExperience", "BtnClose2", "BtnClose"},
        {"open Objectives\n", "MenuObjectives", "BtnClose2", "BtnClose"},
        {"open Alerts\n", "MenuAlerts", "BtnClose2", "BtnClose"},
        {"open LifeSupport\n", "MenuLifeSupport", "BtnClose2", "BtnClose"},
        {"open Resources\n", "MenuResources", "BtnClose2", "BtnClose"},
        {"open Resources\ntap MenuResources/Row0/Button\n", "MenuResourceDetail", "btnClose2", "btnClose"},
        {"open Construction\n", "MenuConstruction/HudPanelConstruction", "BtnClose", nullptr},
        {"tapslot 230\n", "MenuDetail", "BtnClose", nullptr},
        {"drag 100 800 1000 1300\ndrag 200 800 1040 800\ntap btnSpaceship2\n", "MenuSpaceshipCargo/HudCargoPanel",
         "BtnClose", "BtnClose2"},
        {"tap btnSpaceship2\ntap MenuSpaceshipCargo/BtnUpgrade\n", "MenuSpaceshipUpgrade/HudUpgradePanel", "BtnClose",
         "BtnClose2"},
        {"open Settings\n", "MenuSettings", "btnClose2", "btnClose"},
    };
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\n"), 0) << err.str();
    bool first = true;
    engine::Rect place{};  // the first cross: its insets from the frame's right and top, its size
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        std::istringstream lines(c.open);
        for (std::string line; std::getline(lines, line);) {
            if (colony->hud().isMessageBoxActive) {
                ASSERT_EQ(Script("continue\n"), 0) << err.str();
            }
            ASSERT_EQ(Script(line + "\n"), 0) << err.str();
        }
        ASSERT_NE(colony->menus().CurrentMenu(), Enums::Menu::None);
        const std::string cross = std::string(c.frame) + "/" + c.cross;
        colony->UpdateView();
        ASSERT_TRUE(Node(cross).view.shown);
        const engine::Rect f = ScreenRect(Node(c.frame)), x = ScreenRect(Node(cross));
        // Heights from the bottom, as ScreenCenter gives them.
        const float frameTop = colony->ScreenCenter(Node(c.frame)).y + f.h / 2;
        const float crossTop = colony->ScreenCenter(Node(cross)).y + x.h / 2;
        const engine::Rect at{f.x + f.w - (x.x + x.w), frameTop - crossTop, x.w, x.h};
        if (first) {
            place = at;
            first = false;
        }
        EXPECT_NEAR(at.x, place.x, 1.0f) << "inset from the right";
        EXPECT_NEAR(at.y, place.y, 1.0f) << "inset from the top";
        EXPECT_NEAR(at.w, place.w, 1.0f);
        EXPECT_NEAR(at.h, place.h, 1.0f);
        if (c.bottom) {
            engine::Node& bottom = Node(std::string(c.frame) + "/" + c.bottom);
            EXPECT_TRUE(bottom.view.shown);
            EXPECT_NEAR(colony->ScreenCenter(bottom).x, f.x + f.w / 2, 1.0f) << "the bottom close in the middle";
        }
        TapNode(cross);
        EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::None);
        Frames(1);
    }
}
}  // namespace
