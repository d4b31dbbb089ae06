// Menu switching on the colony screen, through the HUD's buttons and what the colony asks of it.

#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "progress/objective_check.h"
#include "support/log_capture.h"

using M = Enums::Menu;

namespace {

// Drives the colony screen's menu switcher through HUD taps, direct calls and the colony's own
// requests, and checks what each switch leaves behind: the current menu, the visible panel, the
// map lock, the slot highlight, the sounds and the log. Tests that care about set-up or refresh
// register their own pair of callbacks for a menu, the first run when it opens and the second on a
// refresh. LogCapture and the Turn() mark are taken just before the action under test, so that
// earlier lines and sounds stay out of the comparison.
class MenuManagerTest : public HudTest {
protected:
    // The log lines about menus, in order.
    static std::vector<std::string> MenuLines(const LogCapture& log) {
        std::vector<std::string> menuLines;
        for (const auto& line : log.lines) {
            const auto at = line.find("Menu: ");
            // Keeps what follows the last closing colour tag, whose text is 8 characters long:
            // "[VORPEL] <color=green>Info: </color>OpenMenu: Resources" becomes "OpenMenu:
            // Resources". A matching line is expected to carry that tag.
            if (at != std::string::npos) menuLines.push_back(line.substr(line.rfind("</color>") + 8));
        }
        return menuLines;
    }
    // The slots the map draws as selected.
    std::vector<int> Selected() {
        std::vector<int> slots;
        // The position in BuildingViews is used as the slot number, so the result comes out in
        // ascending order and can be compared with a plain list.
        for (size_t i = 0; i < View().BuildingViews.size(); ++i)
            if (View().BuildingViews[i]->imgSelected->activeSelf()) slots.push_back(static_cast<int>(i));
        return slots;
    }
    // A new colony's record for the scene to go on with, as a scene before it would leave it.
    SaveData& CarriedColony() {
        Colony carried{1};
        carried.StartNew();
        // The session gets its own copy of the data, so the returned reference stays good after
        // the local colony is gone. Call this before Start(), and change the record before it too,
        // as the scene picks it up while starting.
        session.lastColony = std::make_unique<SaveData>(carried.data);
        return *session.lastColony;
    }
};

TEST_F(MenuManagerTest, ElevenPanelsExistHiddenAndCarryTitleAndClose) {
    ColonyScene& scene = Start();
    for (const char* name : MenuManager::kPanelNames) {
        engine::Node* panel = scene.canvas().FindChild(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_FALSE(panel->activeSelf()) << name;
        // The panels spell the close button in two ways, and either one counts.
        EXPECT_TRUE(panel->Find("BtnClose") || panel->Find("btnClose")) << name;
        EXPECT_NE(panel->Find("txtTitle"), nullptr) << name;
    }
    // The title comes from the language table, upper case, once the panel shows.
    Menus().OpenMenu(M::Settings);
    Frames(1);
    EXPECT_EQ(scene.canvas().FindChild("MenuSettings")->FindChild("txtTitle")->text->text, "SETTINGS");
    Menus().CloseMenu();
    // The cargo menus share one panel, while Tech has none; later tests lean on both facts.
    EXPECT_EQ(scene.menus().Panel(M::SpaceshipCargo0), scene.menus().Panel(M::SpaceshipCargo2));
    EXPECT_EQ(scene.menus().Panel(M::Tech), nullptr);
    // What the colony asks of the menus reaches this switcher.
    TheColony().events().Guide(GuideCue::ConstructionMenu);
    EXPECT_TRUE(scene.menus().imgArrow1->activeSelf());
}

TEST_F(MenuManagerTest, SecondTapOnAMenuButtonClosesItWithoutABeep) {
    ColonyScene& scene = Start();
    const int turn = Turn();
    LogCapture log;
    TapNode("btnMenuConstruction");
    // Opening Construction must set three things together: the current type, the visible panel and
    // the map lock. The second tap has to undo all of them.
    EXPECT_EQ(scene.menus().currentMenuType, M::Construction);
    EXPECT_TRUE(Shown("MenuConstruction"));
    EXPECT_TRUE(colony->panZoom()->Lock);
    // The menu's click, after the construction panel's own beep as it sets up its tab.
    EXPECT_EQ(PlayedSince(turn), (std::vector<std::string>{"sfx_beep", "sfx_beep"}));

    TapNode("btnMenuConstruction");
    EXPECT_EQ(scene.menus().currentMenuType, M::None);
    EXPECT_FALSE(Shown("MenuConstruction"));
    EXPECT_FALSE(colony->panZoom()->Lock);
    // Still the two sounds from the opening, so the closing tap added none.
    EXPECT_EQ(PlayedSince(turn).size(), 2u);
    EXPECT_EQ(MenuLines(log), (std::vector<std::string>{"OpenMenu: Construction", "CloseMenu: Construction"}));
}

TEST_F(MenuManagerTest, OpeningAnotherMenuLogsTheCloseFirstAndUnlocksTheMap) {
    ColonyScene& scene = Start();
    LogCapture log;
    TapNode("btnMenuResources");
    // Resources locks the map and Alerts does not. The lock must therefore be released by the
    // close inside the switch, since opening Alerts would not explain its absence.
    EXPECT_TRUE(colony->panZoom()->Lock);
    TapNode("btnMenuAlerts");
    EXPECT_EQ(scene.menus().currentMenuType, M::Alerts);
    EXPECT_FALSE(colony->panZoom()->Lock);
    EXPECT_FALSE(Shown("MenuResources"));
    EXPECT_TRUE(Shown("MenuAlerts"));
    EXPECT_EQ(MenuLines(log),
              (std::vector<std::string>{"OpenMenu: Resources", "CloseMenu: Resources", "OpenMenu: Alerts"}));
    // The one check of the raw line; the other tests compare it with the prefix cut off by
    // MenuLines().
    EXPECT_EQ(log.lines[0], "[VORPEL] <color=green>Info: </color>OpenMenu: Resources");
}

TEST_F(MenuManagerTest, ResourceDetailIsSetUpBeforeItOpensAndLocksTheMapAgain) {
    ColonyScene& scene = Start();
    std::vector<std::string> order;
    // The callback notes the current menu at the moment it runs. "while Resources" proves that the
    // detail is filled in before the switch, with the chosen resource already readable through
    // SelectedResource().
    scene.menus().Register(M::ResourceDetail, {[&] {
                                                  order.push_back("set " + Enums::Name(scene.menus().SelectedResource()) +
                                                                  " while " + Enums::Name(scene.menus().currentMenuType));
                                              },
                                              nullptr});
    TapNode("btnMenuResources");
    scene.menus().OpenMenuResourceDetail(Enums::Resource::Water);
    EXPECT_EQ(order, std::vector<std::string>{"set Water while Resources"});
    EXPECT_EQ(scene.menus().currentMenuType, M::ResourceDetail);
    // Leaving Resources releases the lock, so the detail menu has to take it again for itself.
    EXPECT_TRUE(colony->panZoom()->Lock);
    EXPECT_TRUE(Shown("MenuResourceDetail"));
}

TEST_F(MenuManagerTest, CloseMenuWithNothingOpenLogsNothingAndKeepsTheLock) {
    ColonyScene& scene = Start();
    LogCapture log;
    // The lock is set by hand with no menu open. A close that released it regardless would free a
    // map that something else is holding.
    colony->panZoom()->Lock = true;
    scene.menus().CloseMenu();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(colony->panZoom()->Lock);
}

TEST_F(MenuManagerTest, AnyOpenRequestDuringGridEditEndsItInstead) {
    ColonyScene& scene = Start();
    const int turn = Turn();
    // The list mixes menus with and without a panel, one that pauses the game and one that depends
    // on a ship, so the grid edit must be checked ahead of all their separate rules.
    for (M menu : {M::Construction, M::Alerts, M::Detail, M::Settings, M::SpaceshipCargo2, M::Tech}) {
        SCOPED_TRACE(Enums::Name(menu));
        // Each request ends the edit, so every round has to enter it again, with the mode set
        // before the building is activated.
        View().currentGridMode = Enums::GridMode::CONSTRUCTION;
        View().ActivateGridEdit("SOLARARRAY");
        ASSERT_FALSE(View().currentBuildingID.empty());
        // Created after the edit has begun, so that only lines from the open request itself would
        // show up.
        LogCapture log;
        Menus().OpenMenu(menu);
        EXPECT_TRUE(View().currentBuildingID.empty());
        EXPECT_EQ(View().currentGridMode, Enums::GridMode::NONE);
        EXPECT_EQ(scene.menus().currentMenuType, M::None);
        EXPECT_TRUE(log.lines.empty());
    }
    EXPECT_TRUE(PlayedSince(turn).empty());
}

TEST_F(MenuManagerTest, DuringGridEditOnlyTheConstructionButtonShowsAndItCancels) {
    ColonyScene& scene = Start();
    View().currentGridMode = Enums::GridMode::CONSTRUCTION;
    View().ActivateGridEdit("SOLARARRAY");
    Frames(1);
    EXPECT_FALSE(Shown("btnMenuAlerts"));
    // The construction button doubles as the cancel button: its picture changes to the close sign
    // during an edit and returns to the build sign afterwards.
    EXPECT_EQ(Node("btnMenuConstruction").image->sprite->name, "btn_nav_close");
    TapNode("btnMenuConstruction");
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_EQ(scene.menus().currentMenuType, M::None);
    EXPECT_TRUE(Shown("btnMenuAlerts"));
    EXPECT_EQ(Node("btnMenuConstruction").image->sprite->name, "btn_nav_build");
}

TEST_F(MenuManagerTest, SettingsPausesLoopTimeAndSoundUntilItCloses) {
    ColonyScene& scene = Start();
    Frames(95);  // three steps
    TapNode("MessageBox/BtnAction");  // the walkthrough's first message
    const float before = Data().Time.TotalSeconds();
    EXPECT_GE(before, 3.0f);
    TapNode("btnMenuSettings");
    // Settings holds the game in three separate places, the loop flag, the engine's time scale and
    // the sound, and closing has to restore each one.
    EXPECT_FALSE(Game().IsStarted);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(scene.sound().IsMuted);
    TheColony().AddXp(Enums::ExperienceType::CONSTRUCTION, 1);  // 150 to pour
    const float xp = Data().Xp.Value;
    // About as many frames as gave three steps earlier, so a loop still running would have moved
    // the clock.
    Frames(90);
    EXPECT_EQ(Data().Time.TotalSeconds(), before);  // the clock stood still
    EXPECT_EQ(Data().Xp.Value, xp + 150);           // the pour did not

    TapNode("MenuSettings/btnClose");
    EXPECT_EQ(scene.menus().currentMenuType, M::None);
    EXPECT_TRUE(Game().IsStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(scene.sound().IsMuted);
    Frames(60);
    EXPECT_GT(Data().Time.TotalSeconds(), before);
}

TEST_F(MenuManagerTest, TheBackKeyOpensSettings) {
    ColonyScene& scene = Start();
    // The key press is only queued here; the next frame takes it up.
    engine::Input::QueueBack();
    Frames(1);
    EXPECT_EQ(scene.menus().currentMenuType, M::Settings);
    EXPECT_FALSE(Game().IsStarted);
}

TEST_F(MenuManagerTest, ACargoMenuThatCannotOpenLeavesTheOpenMenuSilently) {
    ColonyScene& scene = Start();
    TapNode("btnMenuAlerts");
    // A launched ship has no cargo menu to offer. The refusal must come before the open menu is
    // closed, or the player would lose Alerts and get nothing in return.
    Data().Spaceship0.State = Enums::SpaceshipState::LAUNCHED;
    const int turn = Turn();
    LogCapture log;
    Menus().OpenMenu(M::SpaceshipCargo0);
    EXPECT_EQ(scene.menus().currentMenuType, M::Alerts);
    EXPECT_TRUE(Shown("MenuAlerts"));
    EXPECT_TRUE(PlayedSince(turn).empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MenuManagerTest, SwitchingCargoMenusReopensTheSharedPanelForTheOtherShip) {
    ColonyScene& scene = Start();
    std::vector<std::string> sets;
    // The menu is captured by value because the loop variable is gone by the time the callback
    // runs, while the list outlives the registrations' use in this test.
    for (M m : {M::SpaceshipCargo0, M::SpaceshipCargo1, M::SpaceshipCargo2})
        scene.menus().Register(m, {[&sets, m] { sets.push_back(Enums::Name(m)); }, nullptr});
    // Only the two ships whose cargo menus are opened need to have landed.
    for (Spaceship* ship : {&Data().Spaceship0, &Data().Spaceship2})
        ship->State = Enums::SpaceshipState::LANDED;
    scene.menus().ShowTradeShipArrow();
    EXPECT_TRUE(scene.menus().imgArrow2->activeSelf());
    Menus().OpenMenu(M::SpaceshipCargo2);
    // Opening the trade ship's cargo menu answers the arrow, so the arrow goes away.
    EXPECT_FALSE(scene.menus().imgArrow2->activeSelf());
    LogCapture log;
    Menus().OpenMenu(M::SpaceshipCargo0);
    // Although both menus use one panel, the switch is a full close and open, and the set-up runs
    // again so that the panel is filled for the other ship.
    EXPECT_EQ(MenuLines(log), (std::vector<std::string>{"CloseMenu: SpaceshipCargo2", "OpenMenu: SpaceshipCargo0"}));
    EXPECT_TRUE(Shown("MenuSpaceshipCargo"));
    EXPECT_EQ(sets, (std::vector<std::string>{"SpaceshipCargo2", "SpaceshipCargo0"}));
}

TEST_F(MenuManagerTest, ASlotTapWhileBuildingKeepsTheHighlightAndOpensTheDetail) {
    ColonyScene& scene = ColonySceneTest::Start();  // with the slot pictures
    int built = -1;
    // Takes the last occupied slot in the record; -1 remains if there is none, which the assertion
    // below catches.
    for (const Building& b : Data().Buildings)
        if (!b.ID.empty()) built = b.Index;
    ASSERT_GE(built, 0);
    std::vector<int> detailSets;
    scene.menus().Register(M::Detail, {[&] { detailSets.push_back(scene.menus().SelectedBuilding().Index); }, nullptr});

    Menus().OpenMenu(M::Construction);
    // Tapping the slot closes Construction, which would otherwise clear the highlight, as a later
    // test shows. Here the highlight must survive because the detail menu now belongs to that
    // slot.
    View().SlotClicked(built);
    EXPECT_EQ(scene.menus().currentMenuType, M::Detail);
    EXPECT_EQ(detailSets, std::vector<int>{built});
    EXPECT_EQ(Selected(), std::vector<int>{built});

    // Closing the detail menu clears the highlight and the selection.
    View().SlotClicked(built);
    EXPECT_EQ(scene.menus().currentMenuType, M::None);
    EXPECT_TRUE(Selected().empty());
    // -1 stands for no selected slot.
    EXPECT_EQ(View().currentBuildingIndex, -1);
}

TEST_F(MenuManagerTest, ClosingDetailKeepsTheSlotOfABuildingBeingMoved) {
    ColonyScene& scene = Start();
    View().currentBuildingIndex = 30;
    Menus().OpenMenu(M::Detail);
    // The mode is changed while the menu is open, so the close sees a move in progress. Without it
    // the slot would be reset to -1, and the move would lose the building it started from.
    View().currentGridMode = Enums::GridMode::MOVE;
    scene.menus().CloseMenu();
    EXPECT_EQ(View().currentBuildingIndex, 30);
}

TEST_F(MenuManagerTest, ClosingConstructionOtherwiseClearsTheHighlight) {
    ColonySceneTest::Start();  // with the slot pictures
    // Highlights a slot without a tap. Opening Construction leaves it alone; only the later switch
    // to Alerts clears it.
    View().SetBuildingImageSelected(230);
    Menus().OpenMenu(M::Construction);
    EXPECT_EQ(Selected(), std::vector<int>{230});
    Menus().OpenMenu(M::Alerts);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(MenuManagerTest, OnlyTheRefreshingMenusAreRefreshedEachStep) {
    ColonyScene& scene = Start();
    std::vector<std::string> refreshed;
    // Without a landed ship the cargo menu would refuse to open and could not be refreshed.
    Data().Spaceship1.State = Enums::SpaceshipState::LANDED;
    for (M m : {M::Experience, M::Detail, M::Objectives, M::LifeSupport, M::Resources, M::ResourceDetail,
                M::Construction, M::SpaceshipUpgrade, M::SpaceshipCargo1})
        scene.menus().Register(m, {nullptr, [&refreshed, m] { refreshed.push_back(Enums::Name(m)); }});
    for (M m : {M::Experience, M::Detail, M::Objectives, M::LifeSupport, M::Resources, M::ResourceDetail,
                M::Construction, M::SpaceshipUpgrade, M::SpaceshipCargo1}) {
        // Selected anew in each round, because closing Detail resets the slot and Detail needs one
        // to show.
        View().currentBuildingIndex = 0;
        Menus().OpenMenu(m);
        Menus().UpdateCurrentMenu();
    }
    // Nine menus are opened and refreshed, yet Experience, ResourceDetail and SpaceshipUpgrade are
    // absent: their callbacks are registered but the step does not run them.
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Detail", "Objectives", "LifeSupport", "Resources", "Construction",
                                                   "SpaceshipCargo1"}));
}

TEST_F(MenuManagerTest, TechIsRecordedLoggedAndBeepsButShowsNothing) {
    ColonyScene& scene = Start();
    const int turn = Turn();
    LogCapture log;
    Menus().OpenMenu(M::Tech);
    EXPECT_EQ(scene.menus().currentMenuType, M::Tech);
    EXPECT_EQ(PlayedSince(turn), std::vector<std::string>{"sfx_beep"});
    // Set by hand to show that closing a menu without a panel still releases the map.
    colony->panZoom()->Lock = true;
    scene.menus().CloseMenu();
    EXPECT_FALSE(colony->panZoom()->Lock);
    EXPECT_EQ(MenuLines(log), (std::vector<std::string>{"OpenMenu: Tech", "CloseMenu: Tech"}));
}

TEST_F(MenuManagerTest, TheObjectivesButtonPulsesAfterTheWalkthroughUntilOpened) {
    // Written before Start(), so the scene begins with the walkthrough already behind it and the
    // button pulses at once.
    CarriedColony().msgIndex = 8;
    ColonyScene& scene = Start();
    engine::Node& button = Node("btnMenuObjectives");
    EXPECT_EQ(button.animator->GetInteger("Param"), 1);
    TapNode("btnMenuObjectives");
    EXPECT_EQ(scene.menus().currentMenuType, M::Objectives);
    EXPECT_EQ(button.animator->GetInteger("Param"), 0);
}

TEST_F(MenuManagerTest, TheConstructionFlashPointsTheArrowUntilTheMenuOpens) {
    ColonyScene& scene = Start();
    // The set and item numbers are kept in the colony's data, while the arrow is only a sign on
    // the screen that opening the menu removes.
    ObjectiveCheck::ConstructionMenuFlash(scene.colony(), 0, 2);
    EXPECT_EQ(Data().buildMenuFlashSet, 0);
    EXPECT_EQ(Data().buildMenuFlashItem, 2);
    EXPECT_TRUE(Shown("imgArrow1"));
    TapNode("btnMenuConstruction");
    EXPECT_FALSE(Shown("imgArrow1"));
}

TEST_F(MenuManagerTest, TheColonyCloseButtonShowsForAMenuWithoutPanelAndClosesIt) {
    ColonyScene& scene = Start();
    EXPECT_FALSE(scene.menus().BtnClose->activeSelf());
    TapNode("btnMenuExperience");
    EXPECT_FALSE(scene.menus().BtnClose->activeSelf());  // the panel has its own
    Menus().OpenMenu(M::Tech);
    ASSERT_TRUE(scene.menus().BtnClose->activeSelf());
    // Tapped by its place on the screen, so the button must really be reachable there and not just
    // shown.
    Tap(scene.ScreenCenter(*scene.menus().BtnClose));
    EXPECT_EQ(scene.menus().currentMenuType, M::None);
    EXPECT_FALSE(scene.menus().BtnClose->activeSelf());
}

}  // namespace

namespace {

// Map gestures are left to the interface wherever an element named with "Hud" is under the finger.
TEST_F(MenuManagerTest, PanelsBarsAndTheMessageBoxHoldTheMapStill) {
    ColonyScene& scene = Start();
    TapNode("btnMenuExperience");
    scene.hud().ShowMessageBox("hello");
    Frames(1);
    for (const char* path : {"MenuExperience", "MenuAlerts", "HudTop", "HudBottom", "MessageBox"}) {
        // Opened only when its turn comes, since it replaces the Experience panel that the first
        // round looks at. The bars and the message box are then checked with Alerts open.
        if (std::string(path) == "MenuAlerts") TapNode("btnMenuAlerts");
        // Brings the nodes' places on the screen up to date after the tap, before they are used to
        // aim the ray.
        scene.UpdateView();
        bool held = false;
        for (const engine::Node* n : scene.RaycastAll(scene.ScreenCenter(Node(path))))
            held = held || n->name.find("Hud") != std::string::npos;
        EXPECT_TRUE(held) << path;
    }
}

}  // namespace

namespace {

TEST_F(MenuManagerTest, TheSelectedBuildingIsTheRecordOfTheSelectedSlot) {
    ColonyScene& scene = Start();
    View().currentBuildingIndex = 40;
    // Compares addresses: the caller gets the colony's own record and not a copy, so changes made
    // through it reach the colony.
    EXPECT_EQ(&scene.menus().SelectedBuilding(), &Data().Buildings[40]);

    // With no slot selected a reader gets an empty record and an error line, not a crash.
    View().currentBuildingIndex = -1;
    LogCapture log;
    EXPECT_TRUE(scene.menus().SelectedBuilding().ID.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("MenuManager.SelectedBuilding: no slot selected"), std::string::npos);
}

}  // namespace

namespace {

// The colony scene loads its colony in its last behaviour, after the HUD and the menus started.
TEST_F(MenuManagerTest, HudAndMenusWaitForAColonyLoadedAfterThem) {
    // A carried colony would take another path at start, so the test first makes sure there is
    // none.
    ASSERT_EQ(session.lastColony, nullptr);  // and no save file: a new colony
    ColonyScene& scene = Start();
    ASSERT_TRUE(scene.StartedUp());
    ASSERT_TRUE(scene.colony().HasData());
    Frames(2);
    EXPECT_EQ(scene.canvas().Find("txtCredit")->text->text, "30,000");
    Menus().OpenMenu(M::Settings);
    // Pausing and resuming both act on the game, which shows that the menus found it although they
    // started earlier.
    EXPECT_FALSE(Game().IsStarted);
    scene.menus().CloseMenu();
    EXPECT_TRUE(Game().IsStarted);
}

}  // namespace

namespace {

TEST_F(MenuManagerTest, TheShipArrowStaysAboveTheTradeShipOnTheMap) {
    ColonyScene& scene = Start();
    const engine::Node& ship = Node(MenuManager::kTradeShipButton);
    Frames(70);  // the opening zoom ends: the arrow follows the camera a frame late
    scene.menus().ShowTradeShipArrow();
    Frames(20);  // the camera's glide to the ship ends
    // Two camera positions, so an arrow left at a fixed point on the screen could match at most
    // one of them.
    for (engine::Vec3 camera : {engine::Vec3{0, 0, -10}, engine::Vec3{2, 1, -10}}) {
        scene.camera().position = camera;
        // One frame moves the view and the next lets the arrow catch up, as it trails the camera
        // by a frame.
        Frames(2);
        scene.UpdateView();
        const engine::Rect r = ship.LocalRect();
        // The middle of the ship's upper edge: half the width across and the full height up in its
        // local rectangle, then turned into pixels.
        const engine::Vec2 shipTop = ship.view.toScreen.Apply({r.x + r.w / 2, r.y + r.h});  // pixels, y down
        const engine::Node& arrow = *scene.menus().imgArrow2;
        // The arrow's tip is the lower edge of its rectangle at local x = 0; it must meet the
        // ship's top within one pixel.
        const engine::Vec2 arrowTip = arrow.view.toScreen.Apply({0, arrow.LocalRect().y});
        EXPECT_NEAR(arrowTip.x, shipTop.x, 1.0f);
        EXPECT_NEAR(arrowTip.y, shipTop.y, 1.0f);
    }
}

}  // namespace
