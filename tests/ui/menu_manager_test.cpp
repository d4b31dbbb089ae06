// Menu switching on the colony screen, through the HUD's buttons and the menu port.

#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "progress/experience.h"
#include "support/log_capture.h"
#include "support/recording_ports.h"

using M = Enums::Menu;

namespace {

class MenuManagerTest : public HudTest {
protected:
    // The log lines about menus, in order.
    static std::vector<std::string> MenuLines(const LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& line : log.lines) {
            const auto at = line.find("Menu: ");
            if (at != std::string::npos) out.push_back(line.substr(line.rfind("</color>") + 8));
        }
        return out;
    }
};

TEST_F(MenuManagerTest, ElevenPanelsExistHiddenAndFramesCarryTitleAndClose) {
    HudScene& scene = Start();
    for (const char* name : MenuManager::kPanelNames) {
        engine::Node* panel = scene.canvas().FindChild(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_FALSE(panel->activeSelf()) << name;
        EXPECT_NE(panel->Find("BtnClose"), nullptr) << name;
        EXPECT_NE(panel->Find("txtTitle"), nullptr) << name;
    }
    // A frame's title comes from the language table, upper case.
    EXPECT_EQ(scene.canvas().FindChild("MenuSettings")->FindChild("txtTitle")->text->text, "SETTINGS");
    EXPECT_EQ(scene.menus->Panel(M::SpaceshipCargo0), scene.menus->Panel(M::SpaceshipCargo2));
    EXPECT_EQ(scene.menus->Panel(M::Tech), nullptr);
    EXPECT_EQ(&Ports::Menu(), scene.menus);
}

TEST_F(MenuManagerTest, SecondTapOnAMenuButtonClosesItWithoutABeep) {
    HudScene& scene = Start();
    RecordingSound sound;
    LogCapture log;
    TapNode("btnMenuConstruction");
    EXPECT_EQ(scene.menus->currentMenuType, M::Construction);
    EXPECT_TRUE(Shown("MenuConstruction"));
    EXPECT_TRUE(PanZoomManager::Lock);
    EXPECT_EQ(sound.played, std::vector<std::string>{"sfx_beep"});

    TapNode("btnMenuConstruction");
    EXPECT_EQ(scene.menus->currentMenuType, M::None);
    EXPECT_FALSE(Shown("MenuConstruction"));
    EXPECT_FALSE(PanZoomManager::Lock);
    EXPECT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(MenuLines(log), (std::vector<std::string>{"OpenMenu: Construction", "CloseMenu: Construction"}));
}

TEST_F(MenuManagerTest, OpeningAnotherMenuLogsTheCloseFirstAndUnlocksTheMap) {
    HudScene& scene = Start();
    LogCapture log;
    TapNode("btnMenuResources");
    EXPECT_TRUE(PanZoomManager::Lock);
    TapNode("btnMenuAlerts");
    EXPECT_EQ(scene.menus->currentMenuType, M::Alerts);
    EXPECT_FALSE(PanZoomManager::Lock);
    EXPECT_FALSE(Shown("MenuResources"));
    EXPECT_TRUE(Shown("MenuAlerts"));
    EXPECT_EQ(MenuLines(log),
              (std::vector<std::string>{"OpenMenu: Resources", "CloseMenu: Resources", "OpenMenu: Alerts"}));
    EXPECT_EQ(log.lines[0], "[VORPEL] <color=green>Info: </color>OpenMenu: Resources");
}

TEST_F(MenuManagerTest, ResourceDetailIsSetUpBeforeItOpensAndLocksTheMapAgain) {
    HudScene& scene = Start();
    std::vector<std::string> order;
    scene.menus->Register(M::ResourceDetail, {[&] {
                                                  order.push_back("set " + Enums::Name(scene.menus->SelectedResource()) +
                                                                  " while " + Enums::Name(scene.menus->currentMenuType));
                                              },
                                              nullptr});
    TapNode("btnMenuResources");
    scene.menus->OpenMenuResourceDetail(Enums::Resource::Water);
    EXPECT_EQ(order, std::vector<std::string>{"set Water while Resources"});
    EXPECT_EQ(scene.menus->currentMenuType, M::ResourceDetail);
    EXPECT_TRUE(PanZoomManager::Lock);
    EXPECT_TRUE(Shown("MenuResourceDetail"));
}

TEST_F(MenuManagerTest, CloseMenuWithNothingOpenLogsNothingAndKeepsTheLock) {
    HudScene& scene = Start();
    LogCapture log;
    PanZoomManager::Lock = true;
    scene.menus->CloseMenu();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(PanZoomManager::Lock);
}

TEST_F(MenuManagerTest, AnyOpenRequestDuringGridEditEndsItInstead) {
    HudScene& scene = Start();
    RecordingSound sound;
    for (M menu : {M::Construction, M::Alerts, M::Detail, M::Settings, M::SpaceshipCargo2, M::Tech}) {
        SCOPED_TRACE(Enums::Name(menu));
        game_->currentGridMode = Enums::GridMode::CONSTRUCTION;
        game_->ActivateGridEdit("SOLARARRAY");
        ASSERT_FALSE(game_->currentBuildingID.empty());
        LogCapture log;
        Ports::Menu().OpenMenu(menu);
        EXPECT_TRUE(game_->currentBuildingID.empty());
        EXPECT_EQ(game_->currentGridMode, Enums::GridMode::NONE);
        EXPECT_EQ(scene.menus->currentMenuType, M::None);
        EXPECT_TRUE(log.lines.empty());
    }
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(MenuManagerTest, DuringGridEditOnlyTheConstructionButtonShowsAndItCancels) {
    HudScene& scene = Start();
    game_->currentGridMode = Enums::GridMode::CONSTRUCTION;
    game_->ActivateGridEdit("SOLARARRAY");
    Frames(1);
    EXPECT_FALSE(Shown("btnMenuAlerts"));
    EXPECT_EQ(Node("btnMenuConstruction").image->sprite->name, "btn_nav_close");
    TapNode("btnMenuConstruction");
    EXPECT_TRUE(game_->currentBuildingID.empty());
    EXPECT_EQ(scene.menus->currentMenuType, M::None);
    EXPECT_TRUE(Shown("btnMenuAlerts"));
    EXPECT_EQ(Node("btnMenuConstruction").image->sprite->name, "btn_nav_build");
}

TEST_F(MenuManagerTest, SettingsPausesLoopTimeAndSoundUntilItCloses) {
    HudScene& scene = Start();
    Frames(95);  // three steps
    const float before = SaveData::Instance().Time.TotalSeconds();
    EXPECT_GE(before, 3.0f);
    TapNode("btnMenuSettings");
    EXPECT_FALSE(game_->IsStarted);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(SoundManager::instance->IsMuted);
    Experience::AddXp(Enums::ExperienceType::CONSTRUCTION, 1);  // 150 to pour
    const float xp = SaveData::Instance().Xp.Value;
    Frames(90);
    EXPECT_EQ(SaveData::Instance().Time.TotalSeconds(), before);  // the clock stood still
    EXPECT_EQ(SaveData::Instance().Xp.Value, xp + 150);           // the pour did not

    TapNode("MenuSettings/BtnClose");
    EXPECT_EQ(scene.menus->currentMenuType, M::None);
    EXPECT_TRUE(game_->IsStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SoundManager::instance->IsMuted);
    Frames(60);
    EXPECT_GT(SaveData::Instance().Time.TotalSeconds(), before);
}

TEST_F(MenuManagerTest, TheBackKeyOpensSettings) {
    HudScene& scene = Start();
    engine::Input::QueueBack();
    Frames(1);
    EXPECT_EQ(scene.menus->currentMenuType, M::Settings);
    EXPECT_FALSE(game_->IsStarted);
}

TEST_F(MenuManagerTest, ACargoMenuThatCannotOpenLeavesTheOpenMenuSilently) {
    HudScene& scene = Start();
    TapNode("btnMenuAlerts");
    SaveData::Instance().Spaceship0.State = Enums::SpaceshipState::LAUNCHED;
    RecordingSound sound;
    LogCapture log;
    Ports::Menu().OpenMenu(M::SpaceshipCargo0);
    EXPECT_EQ(scene.menus->currentMenuType, M::Alerts);
    EXPECT_TRUE(Shown("MenuAlerts"));
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MenuManagerTest, SwitchingCargoMenusReopensTheSharedPanelForTheOtherShip) {
    HudScene& scene = Start();
    std::vector<std::string> sets;
    for (M m : {M::SpaceshipCargo0, M::SpaceshipCargo1, M::SpaceshipCargo2})
        scene.menus->Register(m, {[&sets, m] { sets.push_back(Enums::Name(m)); }, nullptr});
    for (Spaceship* ship : {&SaveData::Instance().Spaceship0, &SaveData::Instance().Spaceship2})
        ship->State = Enums::SpaceshipState::LANDED;
    scene.menus->ShowTradeShipArrow();
    EXPECT_TRUE(scene.menus->imgArrow2->activeSelf());
    Ports::Menu().OpenMenu(M::SpaceshipCargo2);
    EXPECT_FALSE(scene.menus->imgArrow2->activeSelf());
    LogCapture log;
    Ports::Menu().OpenMenu(M::SpaceshipCargo0);
    EXPECT_EQ(MenuLines(log), (std::vector<std::string>{"CloseMenu: SpaceshipCargo2", "OpenMenu: SpaceshipCargo0"}));
    EXPECT_TRUE(Shown("MenuSpaceshipCargo"));
    EXPECT_EQ(sets, (std::vector<std::string>{"SpaceshipCargo2", "SpaceshipCargo0"}));
}

TEST_F(MenuManagerTest, ASlotTapWhileBuildingKeepsTheHighlightAndOpensTheDetail) {
    HudScene& scene = Start();
    RecordingMapView map;
    int built = -1;
    for (const Building& b : SaveData::Instance().Buildings)
        if (!b.ID.empty()) built = b.Index;
    ASSERT_GE(built, 0);
    std::vector<int> detailSets;
    scene.menus->Register(M::Detail, {[&] { detailSets.push_back(scene.menus->SelectedBuilding().Index); }, nullptr});

    Ports::Menu().OpenMenu(M::Construction);
    game_->SlotClicked(built);
    EXPECT_EQ(scene.menus->currentMenuType, M::Detail);
    EXPECT_EQ(detailSets, std::vector<int>{built});
    EXPECT_EQ(map.calls, std::vector<std::string>{"selected@" + std::to_string(built)});

    // Closing the detail menu clears the highlight and the selection.
    game_->SlotClicked(built);
    EXPECT_EQ(scene.menus->currentMenuType, M::None);
    EXPECT_EQ(map.calls.back(), "selected@-1");
    EXPECT_EQ(game_->currentBuildingIndex, -1);
}

TEST_F(MenuManagerTest, ClosingDetailKeepsTheSlotOfABuildingBeingMoved) {
    HudScene& scene = Start();
    game_->currentBuildingIndex = 30;
    Ports::Menu().OpenMenu(M::Detail);
    game_->currentGridMode = Enums::GridMode::MOVE;
    scene.menus->CloseMenu();
    EXPECT_EQ(game_->currentBuildingIndex, 30);
}

TEST_F(MenuManagerTest, ClosingConstructionOtherwiseClearsTheHighlight) {
    Start();
    RecordingMapView map;
    Ports::Menu().OpenMenu(M::Construction);
    Ports::Menu().OpenMenu(M::Alerts);
    EXPECT_EQ(map.calls, std::vector<std::string>{"selected@-1"});
}

TEST_F(MenuManagerTest, OnlyTheRefreshingMenusAreRefreshedEachStep) {
    HudScene& scene = Start();
    std::vector<std::string> refreshed;
    SaveData::Instance().Spaceship1.State = Enums::SpaceshipState::LANDED;
    for (M m : {M::Experience, M::Detail, M::Objectives, M::LifeSupport, M::Resources, M::ResourceDetail,
                M::Construction, M::SpaceshipUpgrade, M::SpaceshipCargo1})
        scene.menus->Register(m, {nullptr, [&refreshed, m] { refreshed.push_back(Enums::Name(m)); }});
    for (M m : {M::Experience, M::Detail, M::Objectives, M::LifeSupport, M::Resources, M::ResourceDetail,
                M::Construction, M::SpaceshipUpgrade, M::SpaceshipCargo1}) {
        game_->currentBuildingIndex = 0;
        Ports::Menu().OpenMenu(m);
        Ports::Menu().UpdateCurrentMenu();
    }
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Detail", "Objectives", "LifeSupport", "Resources", "Construction",
                                                   "SpaceshipCargo1"}));
}

TEST_F(MenuManagerTest, TechIsRecordedLoggedAndBeepsButShowsNothing) {
    HudScene& scene = Start();
    RecordingSound sound;
    LogCapture log;
    Ports::Menu().OpenMenu(M::Tech);
    EXPECT_EQ(scene.menus->currentMenuType, M::Tech);
    EXPECT_EQ(sound.played, std::vector<std::string>{"sfx_beep"});
    PanZoomManager::Lock = true;
    scene.menus->CloseMenu();
    EXPECT_FALSE(PanZoomManager::Lock);
    EXPECT_EQ(MenuLines(log), (std::vector<std::string>{"OpenMenu: Tech", "CloseMenu: Tech"}));
}

TEST_F(MenuManagerTest, TheObjectivesButtonPulsesAfterTheWalkthroughUntilOpened) {
    SaveData::Instance().msgIndex = 8;
    HudScene& scene = Start();
    engine::Node& button = Node("btnMenuObjectives");
    EXPECT_EQ(button.animator->GetInteger("Param"), 1);
    TapNode("btnMenuObjectives");
    EXPECT_EQ(scene.menus->currentMenuType, M::Objectives);
    EXPECT_EQ(button.animator->GetInteger("Param"), 0);
}

TEST_F(MenuManagerTest, TheConstructionFlashPointsTheArrowUntilTheMenuOpens) {
    HudScene& scene = Start();
    scene.menus->ConstructionMenuFlash(0, 2);
    EXPECT_EQ(SaveData::Instance().buildMenuFlashSet, 0);
    EXPECT_EQ(SaveData::Instance().buildMenuFlashItem, 2);
    EXPECT_TRUE(Shown("imgArrow1"));
    TapNode("btnMenuConstruction");
    EXPECT_FALSE(Shown("imgArrow1"));
}

TEST_F(MenuManagerTest, TheColonyCloseButtonShowsForAMenuWithoutPanelAndClosesIt) {
    HudScene& scene = Start();
    EXPECT_FALSE(scene.menus->BtnClose->activeSelf());
    TapNode("btnMenuExperience");
    EXPECT_FALSE(scene.menus->BtnClose->activeSelf());  // the panel has its own
    Ports::Menu().OpenMenu(M::Tech);
    ASSERT_TRUE(scene.menus->BtnClose->activeSelf());
    Tap(scene.ScreenCenter(*scene.menus->BtnClose));
    EXPECT_EQ(scene.menus->currentMenuType, M::None);
    EXPECT_FALSE(scene.menus->BtnClose->activeSelf());
}

}  // namespace

namespace {

// Map gestures are left to the interface wherever an element named with "Hud" is under the finger.
TEST_F(MenuManagerTest, PanelsBarsAndTheMessageBoxHoldTheMapStill) {
    HudScene& scene = Start();
    TapNode("btnMenuExperience");
    scene.hud->ShowMessageBox("hello");
    Frames(1);
    for (const char* path : {"MenuExperience", "MenuAlerts", "HudTop", "HudBottom", "MessageBox"}) {
        if (std::string(path) == "MenuAlerts") TapNode("btnMenuAlerts");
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
    HudScene& scene = Start();
    game_->currentBuildingIndex = 40;
    Building b(40);
    b.ID = "SOLARARRAY";
    scene.menus->SetSelectedBuilding(b);
    EXPECT_EQ(SaveData::Instance().Buildings[40].ID, "SOLARARRAY");
    EXPECT_EQ(&scene.menus->SelectedBuilding(), &SaveData::Instance().Buildings[40]);

    // With no slot selected a reader gets an empty record and an error line, not a crash.
    game_->currentBuildingIndex = -1;
    LogCapture log;
    EXPECT_TRUE(scene.menus->SelectedBuilding().ID.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("MenuManager.SelectedBuilding: no slot selected"), std::string::npos);
}

}  // namespace

namespace {

// A scene whose colony is loaded by a behaviour that starts after the HUD and the menus, and whose
// menu switcher finds the game only when it is needed.
class LateLoad : public engine::Behaviour {
public:
    static inline bool colonyBeforeLoad = true;
    void Start() override {
        colonyBeforeLoad = SaveData::HasInstance();
        HudScene::game->LoadColony();
        HudScene::game->Start();
    }
};

class LateScene : public engine::Scene {
public:
    void Build() override {
        AddBehaviour<LoopDriver>(canvas(), *HudScene::game);
        HudManager::Install(*this);
        MenuScriptAlerts::Install(*this);
        menus = &MenuManager::Install(*this);
        AddBehaviour<LateLoad>(world());
    }
    MenuManager* menus = nullptr;
};

TEST_F(MenuManagerTest, HudAndMenusWaitForAColonyLoadedAfterThem) {
    SaveData::Reset();
    auto& scene = Run<LateScene>();
    scene_ = nullptr;
    EXPECT_FALSE(LateLoad::colonyBeforeLoad);
    ASSERT_TRUE(SaveData::HasInstance());
    Frames(2);
    EXPECT_EQ(scene.canvas().Find("txtCredit")->text->text, "30,000");
    Ports::Menu().OpenMenu(M::Settings);
    EXPECT_FALSE(game_->IsStarted);
    scene.menus->CloseMenu();
    EXPECT_TRUE(game_->IsStarted);
}

}  // namespace

namespace {

TEST_F(MenuManagerTest, TheShipArrowStaysAboveTheTradeShipOnTheMap) {
    HudScene& scene = Start();
    engine::Node& ship = Box(scene.world(), MenuManager::kTradeShipButton, {3, -2}, {2, 4});
    ship.button.emplace();
    scene.menus->ShowTradeShipArrow();
    for (engine::Vec3 camera : {engine::Vec3{0, 0, -10}, engine::Vec3{2, 1, -10}}) {
        scene.camera().position = camera;
        Frames(2);
        scene.UpdateView();
        const engine::Vec2 shipTop = ship.view.toScreen.Apply({0, 2});  // pixels, y down
        const engine::Node& arrow = *scene.menus->imgArrow2;
        const engine::Vec2 arrowTip = arrow.view.toScreen.Apply({0, arrow.LocalRect().y});
        EXPECT_NEAR(arrowTip.x, shipTop.x, 1.0f);
        EXPECT_NEAR(arrowTip.y, shipTop.y, 1.0f);
    }
}

}  // namespace
