// The walkthrough's step that sends a new player to the trade ship, played as its messages ask on
// a phone's screen: the camera brings the ship and the arrow on it into view, clear of the HUD,
// and a tap on the ship opens its cargo. The spaceport lies far off the opening view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/camera.h"
#include "ui/colony_fixture.h"

namespace {

class TradeShipTest : public ColonySceneTest {
protected:
    // The walkthrough script, cut before its last step (the arrow to the ship) and from it on.
    std::pair<std::string, std::string> Walkthrough() {
        const std::string path = REGOLITH_TEST_DATA "/walkthrough_to_trade_ship.txt";
        std::ifstream file(path);
        EXPECT_TRUE(file) << path;
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const std::string cut = "construct WORKERHAB 252\n";
        const size_t at = text.find(cut);
        EXPECT_NE(at, std::string::npos);
        return {text.substr(0, at + cut.size()), text.substr(at + cut.size())};
    }

    // A shown node's rectangle in screen pixels (origin top left).
    engine::Rect OnScreen(const std::string& path) {
        colony->UpdateView();
        engine::Node& n = Node(path);
        EXPECT_TRUE(n.view.shown) << path;
        const engine::Rect r = n.LocalRect();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const engine::Vec2 c : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y + r.h}}) {
            const engine::Vec2 p = n.view.toScreen.Apply(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static bool Inside(const engine::Rect& in, const engine::Rect& out) {
        return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }

    // The ship's button and the arrow on it lie inside the viewport and clear of every HUD part
    // that is shown.
    void ExpectShipInView(const std::string& when) {
        SCOPED_TRACE(when);
        const engine::Rect vp = engine::ViewportPixels(colony->camera().viewport, engine::Screen::width(),
                                                       engine::Screen::height());
        for (const std::string seen : {"Spaceport/btnSpaceship2", "imgArrow2"}) {
            ASSERT_TRUE(Shown(seen)) << seen;
            const engine::Rect r = OnScreen(seen);
            EXPECT_TRUE(Inside(r, vp)) << seen << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
            for (const std::string hud : {"HudTop", "HudSpeed", "HudBottom", "MessageBox", "animReveal", "btnHelp", "btnReward"}) {
                if (!Shown(hud)) continue;
                EXPECT_FALSE(Overlap(r, OnScreen(hud))) << seen << " is under " << hud;
            }
        }
    }

    engine::Vec2 CameraAt() {
        const engine::Vec3 p = colony->camera().position;
        return {p.x, p.y};
    }
};

class TradeShipView : public TradeShipTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TradeShipView, TheWalkthroughBringsTheTradeShipIntoViewAndATapOpensItsCargo) {
    const auto [width, height] = GetParam();
    Start(true, width, height);
    const auto [toHabitat, toShip] = Walkthrough();
    ASSERT_EQ(Script(toHabitat), 0) << err.str();
    ASSERT_FALSE(Shown("imgArrow2"));
    const engine::Vec2 home = CameraAt();
    const float zoom = colony->camera().orthographicSize;

    // The habitat goes up; the step's check points at the ship. From that frame on the camera
    // glides, eased, for about half a second, within its limits, and then holds still.
    std::vector<engine::Vec2> path;
    for (int frame = 0; frame < 40 * 30 && !Shown("imgArrow2"); ++frame) Frames(1);
    ASSERT_TRUE(Shown("imgArrow2")) << "the walkthrough never pointed at the ship";
    path.push_back(CameraAt());
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        path.push_back(CameraAt());
        // The arrow's tip stays on the ship's top all the way, not a frame behind.
        const engine::Rect ship = OnScreen("Spaceport/btnSpaceship2"), arrow = OnScreen("imgArrow2");
        EXPECT_NEAR(arrow.x + arrow.w / 2, ship.x + ship.w / 2, 2.f) << "frame " << frame;
        EXPECT_NEAR(arrow.y + arrow.h, ship.y, 2.f) << "frame " << frame;
    }
    const PanZoomManager& pan = *colony->panZoom();
    std::vector<float> steps;
    for (size_t i = 1; i < path.size(); ++i) {
        steps.push_back(engine::Distance(path[i], path[i - 1]));
        EXPECT_LT(std::abs(path[i].x), pan.limitX);
        EXPECT_LT(std::abs(path[i].y), pan.limitY);
    }
    const float whole = engine::Distance(path.back(), home);
    EXPECT_GT(whole, 10.f) << "the ship was far off the opening view";
    const auto moving = std::count_if(steps.begin(), steps.end(), [](float s) { return s > 1e-4f; });
    EXPECT_GE(moving, 12) << "a glide, not a jump";
    EXPECT_LE(moving, 18) << "about half a second at 30 frames a second";
    EXPECT_LT(steps[1], steps[7]) << "eased in";
    EXPECT_LT(*std::max_element(steps.begin(), steps.end()), whole / 4) << "no frame jumps most of the way";
    EXPECT_GE(colony->camera().orthographicSize, zoom) << "the glide never zooms closer than the player";

    // While the step's message is read, and once it is continued.
    ASSERT_TRUE(Shown("MessageBox"));
    ExpectShipInView("with the message box");
    ASSERT_EQ(Script(toShip), 0) << err.str();
    EXPECT_EQ(out.str().find("refused"), std::string::npos) << out.str();
    ExpectShipInView("after the message");

    TapNode("Spaceport/btnSpaceship2");
    Frames(1);
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::SpaceshipCargo2);
    EXPECT_TRUE(Shown("MenuSpaceshipCargo"));
    EXPECT_FALSE(Shown("imgArrow2"));

    // Ten workers hired end the step: its menus close and the camera glides back to the colony.
    ASSERT_EQ(Script("buy 2 0\nwait 4\n"), 0) << err.str();
    EXPECT_EQ(Data().msgIndex, 7) << out.str();
    EXPECT_LT(engine::Distance(CameraAt(), home), 1e-3f);
    EXPECT_FLOAT_EQ(colony->camera().orthographicSize, zoom);
}

INSTANTIATE_TEST_SUITE_P(Phones, TradeShipView, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         [](const auto& param) {
                             return std::to_string(param.param.first) + "x" + std::to_string(param.param.second);
                         });

// A player who moves the map after the glide keeps the camera where they put it.
TEST_F(TradeShipTest, APlayersDragKeepsTheCameraWhereThePlayerPutIt) {
    Start(true, 540, 960);
    ASSERT_EQ(Script(Walkthrough().first), 0) << err.str();
    const engine::Vec2 home = CameraAt();
    ASSERT_EQ(Script("wait 26\ncontinue\n"), 0) << err.str();
    ASSERT_TRUE(Shown("imgArrow2"));
    ASSERT_GT(engine::Distance(CameraAt(), home), 10.f) << "the camera went to the ship";
    ASSERT_EQ(Script("drag 270 500 300 560\n"), 0) << err.str();
    const engine::Vec2 moved = CameraAt();
    ASSERT_EQ(Script("buy 2 0\nwait 4\n"), 0) << err.str();
    EXPECT_EQ(Data().msgIndex, 7);
    EXPECT_EQ(CameraAt(), moved);
}

}  // namespace

namespace {

// The arrow is drawn over every panel: while one covers the ship it would point into the panel, so
// it waits until the ship can be tapped again.
TEST_F(TradeShipTest, ThePanelOverTheShipHidesItsArrowUntilItCloses) {
    Start(true, 540, 960);
    ASSERT_EQ(Script(Walkthrough().first + "wait 26\ncontinue\nframes 30\n"), 0) << err.str();
    ASSERT_TRUE(Shown("imgArrow2"));
    TapNode("btnMenuObjectives");
    Frames(2);
    ASSERT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Objectives);
    EXPECT_FALSE(Shown("imgArrow2"));
    TapNode("MenuObjectives/BtnClose");
    Frames(2);
    ASSERT_EQ(colony->menus().CurrentMenu(), Enums::Menu::None);
    EXPECT_TRUE(Shown("imgArrow2"));
    TapNode("Spaceport/btnSpaceship2");
    Frames(1);
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::SpaceshipCargo2);
}

}  // namespace
