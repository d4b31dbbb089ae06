// The HUD's menu buttons name themselves: while a finger rests on one, or the mouse hovers.

#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "persist/labels.h"
#include "ui/hud_fixture.h"

namespace {
// Feeds finger and mouse events into the input queue, runs frames so that the scene handles them,
// and reads the one shared label node for its visibility and text. Events take effect only as
// frames run, so each queued event is followed by Frames(). Button positions are read after a view
// update, because they are used as screen points for the input.
class MenuButtonLabelsTest : public HudTest {
protected:
    engine::Vec2 Centre(const std::string& path) {
        colony->UpdateView();
        return colony->ScreenCenter(Node(path));
    }
    bool LabelShown() { return Node("MenuButtonLabel").activeInHierarchy(); }
    std::string LabelText() { return TextOf("MenuButtonLabel/Text"); }
};

TEST_F(MenuButtonLabelsTest, AFingerRestingOnAButtonShowsItsNameAndTheReleaseStillOpensTheMenu) {
    Start();
    Frames(2);
    const engine::Vec2 at = Centre("btnMenuResources");
    engine::Input::QueueDown(1, at);
    // Five frames are too short for the label and twenty in all are enough, so the delay lies
    // somewhere between.
    Frames(5);
    EXPECT_FALSE(LabelShown()) << "a short press names nothing";
    Frames(15);
    ASSERT_TRUE(LabelShown());
    EXPECT_EQ(LabelText(), Labels::Get("PANEL_Resources"));
    // Above its button, and taking no taps.
    colony->UpdateView();
    EXPECT_GT(colony->ScreenCenter(Node("MenuButtonLabel")).y, at.y);
    // A ray through the label's own centre must hit nothing inside it, otherwise the label would
    // take taps meant for what lies beneath.
    for (const engine::Node* hit : colony->RaycastAll(colony->ScreenCenter(Node("MenuButtonLabel"))))
        EXPECT_FALSE(hit->IsInside(Node("MenuButtonLabel")));
    // Lifted at the point where it was pressed, so the long press still counts as a tap.
    engine::Input::QueueUp(1, at);
    Frames(2);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Menus().CurrentMenu(), Enums::Menu::Resources) << "the press is still a tap";
}

TEST_F(MenuButtonLabelsTest, TheMouseHoveringNamesEachButton) {
    Start();
    Frames(2);
    // The label keys are spelled out because they do not always follow the node names:
    // btnMenuPerformance shows PANEL_LifeSupport.
    const std::pair<const char*, const char*> buttons[] = {
        {"btnMenuExperience", "PANEL_Experience"},   {"btnMenuObjectives", "PANEL_Objectives"},
        {"btnMenuAlerts", "PANEL_Alerts"},           {"btnMenuPerformance", "PANEL_LifeSupport"},
        {"btnMenuResources", "PANEL_Resources"},     {"btnMenuConstruction", "PANEL_Construction"},
        {"btnMenuSettings", "PANEL_Settings"},     {"HudShip0", "HUD_SHIP0"},
        {"HudShip1", "HUD_SHIP1"},                 {"HudShip2", "HUD_SHIP2"},
    };
    for (const auto& [button, label] : buttons) {
        SCOPED_TRACE(button);
        // The pointer goes from one button to the next with no stop in between, so the text has to
        // change with the button.
        engine::Input::QueueMove(engine::Input::kMouse, Centre(button));
        Frames(20);
        ASSERT_TRUE(LabelShown());
        EXPECT_EQ(LabelText(), Labels::Get(label));
    }
    // Off the buttons, over the map: no name.
    engine::Input::QueueMove(engine::Input::kMouse, {540, 1000});
    // The same wait that was enough to show a name is given here for the last one to go.
    Frames(20);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Menus().CurrentMenu(), Enums::Menu::None) << "hovering opens nothing";
}
}  // namespace
