// The HUD's overlays (message box, reveal and warning banners, help and reward buttons) over an
// open panel: every control of the panel stays the topmost thing under its centre, and taps on
// them go through while a message is open. Drawn offscreen at 540 x 960 in each language too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/backend.h"
#include "persist/labels.h"
#include "persist/settings.h"
#include "rules/resources.h"
#include "support/clean_state.h"
#include "ui/colony_fixture.h"

using Menu = Enums::Menu;
using R = Enums::Resource;
using State = Enums::SpaceshipState;

namespace {

constexpr int kSlot = 100;

// The screens looked at: a menu open with overlays over it.
enum class Screen { DetailTip, Settings, TradeCargo, ConstructionHelp, ObjectivesReward, RevealCargo, UpgradeTip, RevealTipCargo, RevealUpgrade };

class OverlayPlacement : public ColonySceneTest {
protected:
    // A new colony with a worn greenhouse, tools and fuel in store, its loop held so that the
    // figures stay as set; drawn offscreen at `width` x `height` when they are given.
    void Begin(int width = 0, int height = 0) {
        if (width == 0) {
            Start(false);
        } else {
            session.withMapViews = true;
            std::string error;
            auto backend = engine::OffscreenBackend::Create(width, height, error);
            ASSERT_TRUE(backend) << error;
            StartOn(std::move(backend));
        }
        Game().IsStarted = false;
        Place(TheColony(), 300, "TOOLSTORAGE").Stored = 300;
        Place(TheColony(), 301, "FUELSTORAGE").Stored = 400;
        Place(TheColony(), 302, "WATERSTORAGE").Stored = 600;
        Place(TheColony(), kSlot, "GREENHOUSE").Maintenance = 40;
        Data().Spaceship2.State = State::LANDED;  // on the pad, its tank empty
        Data().Spaceship2.FuelAmount = 0;
        TheColony().UpdateResources();
        CloseMessages();  // the walkthrough's: each screen shows its own overlays
    }
    void CloseMessages() {
        for (int i = 0; i < 50 && TheColony().IsMessageShown(); ++i) TheColony().CloseMessage();
    }

    // The screen's menu opened (through its HUD button where it has one) with its overlays shown.
    void Show(Screen screen) {
        switch (screen) {
            case Screen::DetailTip:
                View().SlotClicked(kSlot);  // the worn building's tip opens the message box
                break;
            case Screen::Settings:
                TheColony().ShowMessage(Labels::Get("TIP_WORKERS_REQUIRED"));
                TapNode("btnMenuSettings");
                break;
            case Screen::TradeCargo:
                TheColony().ShowMessage(Labels::Get("TIP_WORKERS_REQUIRED"));
                colony->hud().ShowAlert(Labels::Get("NOT_ENOUGH_CPU"));
                colony->menus().OpenMenu(Menu::SpaceshipCargo2);
                break;
            case Screen::ConstructionHelp:
                colony->hud().ShowResourceHelp(R::Concrete);
                colony->hud().ShowAlert(Labels::Get("NOT_ENOUGH_CPU"));
                TapNode("btnMenuConstruction");
                break;
            case Screen::ObjectivesReward:
                colony->hud().ShowRewardBtn();
                TheColony().ShowMessage(Labels::Get("TIP_WORKERS_REQUIRED"));
                TapNode("btnMenuObjectives");
                break;
            case Screen::RevealTipCargo:
                TheColony().ShowMessage(Labels::Get("TIP_WORKERS_REQUIRED"));
                [[fallthrough]];
            case Screen::RevealCargo:
            case Screen::RevealUpgrade:
                TheColony().xpQueue = 0.0f;
                Data().Xp.Level = 1;
                Data().Xp.Value = 1545;
                TheColony().AddXp(Enums::ExperienceType::TRADE, 20);  // passes level 2
                Frames(1);
                colony->menus().OpenMenu(Menu::SpaceshipCargo2);
                if (screen == Screen::RevealUpgrade) TapNode("MenuSpaceshipCargo/BtnUpgrade");
                break;
            case Screen::UpgradeTip:
                TheColony().ShowMessage(Labels::Get("TIP_WORKERS_REQUIRED"));
                colony->menus().OpenMenu(Menu::SpaceshipCargo2);
                TapNode("MenuSpaceshipCargo/BtnUpgrade");
                break;
        }
        Frames(160);  // the message typed out
    }

    // The shown controls of the open panel that something else lies over at their centre.
    std::vector<std::string> CoveredControls() {
        colony->UpdateView();
        std::vector<std::string> covered;
        const engine::Node* panel = colony->menus().Panel(colony->menus().CurrentMenu());
        EXPECT_NE(panel, nullptr);
        if (!panel) return covered;
        int controls = 0;
        Walk(*panel, [&](const engine::Node& n) {
            if (!n.button || !n.view.shown || ClippedAway(n)) return;
            ++controls;
            const auto hits = colony->RaycastAll(colony->ScreenCenter(n));
            if (!hits.empty() && hits.front()->IsInside(n)) return;
            covered.push_back(n.Path() + " under " + (hits.empty() ? "nothing" : hits.front()->Path()));
        });
        EXPECT_GT(controls, 0);
        return covered;
    }

    // The shown controls of the open panel that a shown banner or HUD button (anything but the
    // message box) overlaps anywhere, not only at their centres.
    std::vector<std::string> OverlappedControls() {
        colony->UpdateView();
        std::vector<std::string> overlapped;
        const engine::Node* panel = colony->menus().Panel(colony->menus().CurrentMenu());
        if (!panel) return overlapped;
        for (const char* name : {"animReveal", "animReveal/btnAnimRevealClose", "resourceBarAlert", "btnHelp", "btnReward"}) {
            const engine::Node& overlay = Node(name);
            if (!overlay.view.shown) continue;
            const engine::Rect o = ScreenRect(overlay);
            Walk(*panel, [&](const engine::Node& n) {
                if (!n.button || !n.view.shown || ClippedAway(n)) return;
                const engine::Rect c = VisibleRect(n);
                if (o.x < c.x + c.w && c.x < o.x + o.w && o.y < c.y + c.h && c.y < o.y + o.h)
                    overlapped.push_back(n.Path() + " under " + name);
            });
        }
        return overlapped;
    }
    static engine::Rect ScreenRect(const engine::Node& n) {
        const engine::Rect r = n.LocalRect();
        const engine::Vec2 a = n.view.toScreen.Apply({r.x, r.y}), b = n.view.toScreen.Apply({r.x + r.w, r.y + r.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // What its clipping lists leave in sight of a node.
    static engine::Rect VisibleRect(const engine::Node& n) {
        engine::Rect r = ScreenRect(n);
        for (const engine::Node* a = n.parent(); a; a = a->parent()) {
            if (!a->clipChildren) continue;
            const engine::Rect c = ScreenRect(*a);
            const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
            const float x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
            r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        return r;
    }
    // An entry scrolled out of its clipping list is out of sight, not a control to keep free.
    bool ClippedAway(const engine::Node& n) {
        const engine::Rect r = ScreenRect(n);  // in the rectangles' own screen space
        const engine::Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
        for (const engine::Node* a = n.parent(); a; a = a->parent())
            if (a->clipChildren && !ScreenRect(*a).Contains(c)) return true;
        return false;
    }
    template <class F>
    static void Walk(const engine::Node& node, const F& f) {
        if (!node.activeSelf()) return;
        f(node);
        for (const auto& child : node.children()) Walk(*child, f);
    }
};

struct Case {
    const char* name;
    Screen screen;
    std::vector<const char*> overlays;  // shown over the panel
};

const Case kCases[] = {
    {"detail with a tip", Screen::DetailTip, {"MessageBox"}},
    {"settings", Screen::Settings, {"MessageBox"}},
    {"trade ship cargo", Screen::TradeCargo, {"MessageBox", "resourceBarAlert"}},
    {"construction with help", Screen::ConstructionHelp, {"btnHelp", "resourceBarAlert"}},
    {"objectives with reward", Screen::ObjectivesReward, {"btnReward", "MessageBox"}},
    {"level-up over the cargo", Screen::RevealCargo, {"animReveal"}},
    {"upgrades with a tip", Screen::UpgradeTip, {"MessageBox"}},
    {"level-up and a tip over the cargo", Screen::RevealTipCargo, {"animReveal", "MessageBox"}},
    {"level-up over the upgrades", Screen::RevealUpgrade, {"animReveal"}},
};

TEST_F(OverlayPlacement, NoOverlayCoversAControlOfTheOpenPanel) {
    Begin();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Show(c.screen);
        for (const char* overlay : c.overlays) EXPECT_TRUE(Shown(overlay)) << overlay;
        EXPECT_EQ(CoveredControls(), std::vector<std::string>{});
        EXPECT_EQ(OverlappedControls(), std::vector<std::string>{});
        if (Node("MessageBox").view.shown && Node("animReveal").view.shown) {
            const engine::Rect a = ScreenRect(Node("MessageBox")), b = ScreenRect(Node("animReveal"));
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << "the banner and the message box side by side";
        }
        colony->menus().CloseMenu();
        CloseMessages();
        colony->hud().HideRevealAnimation();
        Frames(1);
    }
}

TEST_F(OverlayPlacement, WithNoPanelOpenTheOverlaysKeepTheirPlaces) {
    Begin();
    const engine::Vec2 home = Node("MessageBox").anchoredPosition;
    Show(Screen::Settings);
    EXPECT_NE(Node("MessageBox").anchoredPosition.y, home.y) << "moved off the panel";
    TapNode("MenuSettings/btnClose");
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    EXPECT_EQ(Node("MessageBox").anchoredPosition.y, home.y);
    EXPECT_TRUE(Shown("MessageBox")) << "closing the panel leaves the message";
}

TEST_F(OverlayPlacement, RepairAndRefuelTakeTapsWithAMessageOpen) {
    Begin();
    Show(Screen::DetailTip);
    ASSERT_TRUE(Shown("MessageBox"));
    TapNode("MenuDetail/btnMaintenance");
    EXPECT_TRUE(Shown("MenuDetail/pnlQuestion")) << "the repair asks";
    TapNode("MenuDetail/btnQuestionYes");
    EXPECT_EQ(Data().Buildings[kSlot].Maintenance, 100.0f);
    colony->menus().CloseMenu();

    Show(Screen::TradeCargo);
    ASSERT_TRUE(Shown("MessageBox"));
    ASSERT_TRUE(Shown("MenuSpaceshipCargo/btnRefuel"));
    TapNode("MenuSpaceshipCargo/btnRefuel");
    EXPECT_EQ(Data().Spaceship2.State, State::REFUELING);
}

// The level-up banner finds room of its own, so the list gives up a band for the tip alone: the
// first cards stay in reach.
TEST_F(OverlayPlacement, WithTheBannerAndATipTheFirstCardsTakeTaps) {
    Begin();
    Show(Screen::RevealTipCargo);
    ASSERT_TRUE(Shown("animReveal"));
    ASSERT_TRUE(Shown("MessageBox"));
    const float concrete = Data().Spaceship2.SlotsBuy[1].Stored;
    for (const char* plus : {"MenuSpaceshipCargo/Slot0/ButtonPlus", "MenuSpaceshipCargo/Slot1/ButtonPlus"}) {
        SCOPED_TRACE(plus);
        colony->UpdateView();
        EXPECT_FALSE(ClippedAway(Node(plus)));
        TapNode(plus);
    }
    EXPECT_LT(Data().Spaceship2.SlotsBuy[1].Stored, concrete) << "the concrete card's tap went through";
}

// The ship panels with a tip, drawn at a phone's two sizes: below the HUD they leave the message box
// no band of its height, so their list scrolls in a shorter frame; drags bring every card's button
// into reach, clear of the box.
class TallPanels : public OverlayPlacement, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TallPanels, TheListLeavesTheMessageABandAndScrollsToItsLastEntry) {
    Begin(GetParam().first, GetParam().second);
    Data().Spaceship2.SlotsBuy[9].ResourceType = R::Tools;  // room for them in the tool storage
    Data().Spaceship2.SlotsBuy[9].Stored = 400;
    Show(Screen::TradeCargo);
    ASSERT_TRUE(Shown("MessageBox"));
    int cards = 0;
    for (int i = 0; i < 10; ++i) cards += Shown("MenuSpaceshipCargo/Slot" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(cards, 10);
    EXPECT_EQ(CoveredControls(), std::vector<std::string>{});

    // A finger drags the cards up, one after another into sight, clear of the box; the last
    // card's "+" then takes a tap.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        DragIntoSight("MenuSpaceshipCargo/Slot" + std::to_string(i) + "/ButtonPlus");
        EXPECT_EQ(CoveredControls(), std::vector<std::string>{});
    }
    const std::string plus = "MenuSpaceshipCargo/Slot9/ButtonPlus";
    ASSERT_FALSE(ClippedAway(Node(plus))) << "scrolled into sight";
    const float stored = Data().Spaceship2.SlotsBuy[9].Stored;
    TapNode(plus);
    EXPECT_NE(Data().Spaceship2.SlotsBuy[9].Stored, stored) << "the tap reached the last card";
    colony->menus().CloseMenu();

    Show(Screen::UpgradeTip);
    ASSERT_TRUE(Shown("MessageBox"));
    EXPECT_EQ(CoveredControls(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, TallPanels,
                         ::testing::Values(std::pair<int, int>{540, 960}, std::pair<int, int>{1080, 1920}));

// Shots of each screen, at a phone's 540 x 960, for looking at (to REGOLITH_SHOT_DIR when set).
class OverlayShots : public OverlayPlacement, public ::testing::WithParamInterface<const char*> {};

TEST_P(OverlayShots, EachScreenLeavesItsControlsFree) {
    Settings::Values->Language = GetParam();
    Labels::Reset();
    Begin(540, 960);
    const char* shots = std::getenv("REGOLITH_SHOT_DIR");
    const std::string folder = shots && *shots ? std::string(shots) + "/" : ::testing::TempDir();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Show(c.screen);
        EXPECT_EQ(CoveredControls(), std::vector<std::string>{});
        std::string error;
        const std::string file = folder + "overlays_" + std::to_string(static_cast<int>(c.screen)) + "_" + GetParam() + ".png";
        EXPECT_TRUE(app_->Screenshot(file, error)) << error;
        colony->menus().CloseMenu();
        CloseMessages();
        colony->hud().HideRevealAnimation();
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OverlayShots, ::testing::Values("ENG", "RUS", "DEU"));

}  // namespace
