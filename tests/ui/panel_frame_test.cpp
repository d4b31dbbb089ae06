// The panels with a single close button show it in the middle of their bottom edge.

#include <gtest/gtest.h>

#include <cmath>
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
}  // namespace
