// The colony scene as the player and the scripts meet it: slot taps through the real input path,
// the yes and no buttons of a placement, the ships as a game opens, the save on closing, and the
// game's script commands.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "app/scenes.h"
#include "engine/application.h"
#include "game/save_data_manager.h"
#include "game/headless_play.h"
#include "sim/save_data.h"
#include "support/recording_ports.h"
#include "ui/colony_fixture.h"
#include "ui/main_menu_manager.h"
#include "ui/title_scene.h"

using S = Enums::BuildingState;
using SS = Enums::SpaceshipState;

namespace {

// Splits captured output so that a test can check it by line number. The newline that ends the
// text adds no empty last entry, so "a\nb\n" gives two lines, but an empty line in the middle is
// kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using ColonyScript = ColonySceneTest;

TEST_F(ColonyScript, TapslotReachesTheSlotsTapThroughTheCamera) {
    Start();
    // The tap comes right after the scene opens, before the zoom has closed in, so the result
    // depends on the camera as it stands at that moment.
    ASSERT_EQ(Script("tapslot 230\n"), 0) << err.str();
    EXPECT_EQ(View().currentBuildingIndex, 230);
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Detail);
    EXPECT_TRUE(View().BuildingViews[230]->imgSelected->activeSelf());

    // Once the opening zoom has closed in, the top corner of the map is off screen.
    EXPECT_EQ(Script("wait 3\ntapslot 0\n"), 1);
    EXPECT_NE(err.str().find("test.script:2: tapslot 0: the slot is off screen"), std::string::npos) << err.str();
}

TEST_F(ColonyScript, YesAndNoButtonsCompleteAPlacementByTaps) {
    Start();
    ASSERT_EQ(Script("choose SOLARARRAY\ntapslot 207\n"), 0) << err.str();
    // The exact match also shows that a tapslot that succeeds prints nothing; its effect has to be
    // read from the views.
    EXPECT_EQ(out.str(), "choose SOLARARRAY: placing\n");
    EXPECT_TRUE(View().BuildingViews[208]->imgMark->activeSelf()) << "free land is marked";
    EXPECT_FALSE(View().BuildingViews[206]->imgMark->activeSelf()) << "a mineral deposit is not";
    EXPECT_TRUE(View().BuildingButtons[207]->YesNoShown());

    // The no button only takes the buttons away; the placing goes on. A slot under them is covered.
    EXPECT_EQ(Script("tapslot 185\n"), 1);
    EXPECT_NE(err.str().find("tapslot 185: covered by"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("BtnNo"), std::string::npos) << err.str();
    // The failed script before this leaves the scene playable: a new script starts with a clean
    // status, and the placing of slot 207 is still there to be answered.
    ASSERT_EQ(Script("tap SlotButton207/BtnNo\n"), 0) << err.str();
    EXPECT_FALSE(View().BuildingButtons[207]->YesNoShown());
    EXPECT_EQ(View().currentBuildingID, "SOLARARRAY");

    // SOLARARRAY is not chosen again. The placing survived the no button, so a tap on another free
    // slot moves the question there and yes builds on 208, not on 207.
    ASSERT_EQ(Script("tapslot 208\ntap SlotButton208/BtnYes\n"), 0) << err.str();
    const Building& b = Data().Buildings[208];
    EXPECT_EQ(b.ID, "SOLARARRAY");
    EXPECT_EQ(b.State, S::CONSTRUCTING);
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_FALSE(View().BuildingButtons[208]->YesNoShown());
    EXPECT_FALSE(View().BuildingViews[207]->imgMark->activeSelf()) << "the marks go with the placing";
    EXPECT_TRUE(View().BuildingViews[208]->imgFill->activeSelf());
}

TEST_F(ColonyScript, ClosingTheWindowSavesTheSettingsAndTheColony) {
    Start();
    ASSERT_EQ(Script("construct SOLARARRAY 207\nwait 1\n"), 0) << err.str();
    Game().IsStarted = false;  // the settings menu's pause changes nothing
    // Quit has to be asked for before Run, since Run goes on playing frames until something ends
    // it.
    engine::Application::Quit();
    app_->Run();  // the frame loop ends as with a closed window
    EXPECT_TRUE(std::filesystem::exists(dir / "Settings.json"));
    ASSERT_TRUE(std::filesystem::exists(dir / "save0.dat"));

    const auto saved = SaveDataManager::Load("save0.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Buildings[207].ID, "SOLARARRAY");
    // This is the one second of the script's wait. Closing plays no further step before it saves.
    EXPECT_EQ(saved->Time.TotalSeconds(), 1.0f);
}

// Save-and-exit, then play again when the save cannot be read: the colony of the last colony
// scene goes on, as it was when the player left it.
TEST_F(ColonyScript, TheNextColonySceneGoesOnWithTheColonyInMemoryWhenNoSaveCanBeRead) {
    // This test leaves the colony for the title and comes back, so it needs the registered scenes
    // and an app of its own rather than the fixture's Start. The colony pointer must then be set
    // by hand before a script runs.
    RegisterScenes(session);  // as the game registers them
    app_ = std::make_unique<engine::App>(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    ASSERT_TRUE(app_->Start(ColonyScene::BuildIndex));
    colony = ColonyScene::Active();
    ASSERT_EQ(Script("construct SOLARARRAY 207\nwait 6\ncontinue\nopen Settings\ntap MenuSettings/btnExit\n"), 0)
        << err.str();
    // These figures are taken before the next frames change the scene. The building and the sprite
    // path are copies, not references, because the scene they come from is gone when they are
    // compared.
    const float seconds = Data().Time.TotalSeconds();
    const float credit = Data().credit;
    const Building before = Data().Buildings[207];
    const std::string picture = View().BuildingViews[207]->img->image->sprite->path;
    ASSERT_EQ(before.ID, "SOLARARRAY");
    Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveIndex(), TitleScene::BuildIndex);
    // Every save out of reach: the newest damaged, no older ones.
    for (const std::string& file : {SaveDataManager::savefileB1, SaveDataManager::savefileB2})
        std::filesystem::remove(dir / file);
    // The stream is a temporary, so it is closed and its text written out by the end of this
    // statement, before the colony scene is entered and looks for a save.
    std::ofstream(dir / SaveDataManager::savefile) << "not a colony";

    EnterColonyFromTitle();
    EXPECT_EQ(Data().Buildings[207].ID, "SOLARARRAY");
    EXPECT_EQ(Data().Buildings[207].State, before.State);
    // Entering the scene may play a few steps of its own, so the time is held to a range of three
    // seconds instead of an exact value.
    EXPECT_GE(Data().Time.TotalSeconds(), seconds) << "the play time goes on";
    EXPECT_LE(Data().Time.TotalSeconds(), seconds + 3.0f);
    EXPECT_EQ(Data().credit, credit);
    EXPECT_EQ(View().BuildingViews[207]->img->image->sprite->path, picture) << "the map shows it";
}

TEST_F(ColonyScript, ShipsShowWhereTheyAreWhenAGameOpens) {
    {
        Colony saved{1};
        saved.StartNew();  // a new colony: ships 0 and 1 away, 2 on its pad
        saved.data.Spaceship1.State = SS::LAUNCHING;
        saved.data.Spaceship1.TimeRemain = 2;
        // The save must be on disk before Start, which opens the colony from it.
        ASSERT_TRUE(session.saves.SaveGame(saved.data));
    }
    Start();
    SpaceshipManager& ships = *colony->ships();
    ASSERT_EQ(ships.spaceshipObjects.size(), 3u);
    const auto* away = &*ships.spaceshipObjects[0]->animator;
    // Param is 1 for a ship that is away and 0 for one on its pad, and the animator state has to
    // agree with it.
    EXPECT_EQ(away->GetInteger("Param"), 1);
    EXPECT_TRUE(away->IsInState("SpaceshipLaunched"));
    EXPECT_EQ(away->Current().alpha, 0.0f) << "away at once, no lift-off played";
    const auto* leaving = &*ships.spaceshipObjects[1]->animator;
    EXPECT_EQ(leaving->GetInteger("Param"), 0) << "counting down on the pad";
    EXPECT_TRUE(leaving->IsInState("SpaceshipLanded"));
    EXPECT_EQ(ships.spaceshipObjects[2]->animator->Current().alpha, 1.0f);

    // Its lift-off plays when the countdown ends.
    Frames(31);
    // A step runs on the first frame and the next one 30 frames later, so 31 frames take the
    // countdown from 2 through 1 to 0.
    EXPECT_EQ(Data().Spaceship1.State, SS::LAUNCHED);
    EXPECT_EQ(leaving->GetInteger("Param"), 1);
    Frames(30);
    // One second later the lift-off is under way: the ship has risen and begun to fade.
    EXPECT_GT(leaving->Current().offset.y, 0.0f);
    EXPECT_LT(leaving->Current().alpha, 1.0f);

    // A ship's button opens its cargo menu.
    colony->camera().position = {-29, 9, -10};
    ASSERT_EQ(Script("tap btnSpaceship2\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::SpaceshipCargo2);
}

TEST_F(ColonyScript, HeadlessPlayWithoutSlotViewsRunsItsStepsAndSavesOnClosing) {
    Start(false);
    EXPECT_TRUE(View().BuildingViews.empty());
    ColonyScene::RunSteps(*app_, 125);
    EXPECT_EQ(Data().Time.TotalSeconds(), 125.0f);
    EXPECT_EQ(engine::Time::framesSinceLevelLoad(), 30 * 124) << "step 125 runs on frame 3720, at 124 s";
    app_->Shutdown();
    // The autosaves of minutes 1 and 2, then the closing save.
    EXPECT_TRUE(std::filesystem::exists(dir / "save2.bak"));
    // Three saves are just enough to push the first down to save2.bak. The newest, save0.dat,
    // therefore holds 125 seconds and not the 120 of the last autosave.
    const auto saved = SaveDataManager::Load("save0.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Time.TotalSeconds(), 125.0f);
    EXPECT_EQ(HeadlessPlay::Summary(*saved),
              "play time 00:02:05, credit 30000, level 1, buildings: 0 started, 3 paused, 0 stopped, 0 constructing");
}

// Step k falls on frame 30 * (k - 1) + 1, that is on frames 1, 31 and 61. After 1 + 30 + 15 = 46
// frames two steps have run, and the next 15 frames reach frame 61 and the third. RunSteps counts
// steps on top of those already played, so 20 more make 23.
TEST_F(ColonyScript, FramesRunAtThirtyPerSecondAndTheFirstSteps) {
    Start();
    ASSERT_EQ(Script("frames 1\n"), 0) << err.str();
    EXPECT_EQ(Data().Time.TotalSeconds(), 1.0f) << "the first frame steps";
    ASSERT_EQ(Script("frames 30\nwait 0.5\n"), 0) << err.str();
    EXPECT_EQ(Data().Time.TotalSeconds(), 2.0f);
    ASSERT_EQ(Script("wait 0.5\n"), 0) << err.str();
    EXPECT_EQ(Data().Time.TotalSeconds(), 3.0f);
    ColonyScene::RunSteps(*app_, 20);
    EXPECT_EQ(Data().Time.TotalSeconds(), 23.0f);
}

TEST_F(ColonyScript, PlaysAsAPlayerWouldAndReports) {
    Start();
    // Maintenance is lowered by hand so that the later repair of slot 230 has something to mend;
    // slot 232 stays at 100 and shows the refusal.
    Data().Buildings[230].Maintenance = 55;
    const int status = Script(R"(# a few buildings on a new colony
construct SOLARARRAY 0
construct BATTERY 1
construct MINERALMINER 2
construct SOLARARRAY 230
construct SOLARARRAY 100000

wait 25
power 0
power 0
power 232
move 0 5
move 5 230
demolish 1
demolish 1
repair 230
repair 232
wait 2
report
quit
report
)");
    // A refused command is an answer, not an error: the script goes on and still ends with status
    // 0.
    ASSERT_EQ(status, 0) << err.str();
    const auto lines = Lines(out.str());
    // Five constructs, three powers, two moves, two demolitions, two repairs and one report make
    // 15. The comment, the blank line, the waits and quit print nothing.
    ASSERT_EQ(lines.size(), 15u) << "nothing runs after quit:\n" << out.str();
    EXPECT_EQ(lines[0], "construct SOLARARRAY 0: under construction");
    EXPECT_EQ(lines[2], "construct MINERALMINER 2: refused: MINERALMINER is unlocked at level 2");
    EXPECT_EQ(lines[3], "construct SOLARARRAY 230: refused: slot 230 cannot take SOLARARRAY");
    EXPECT_EQ(lines[4], "construct SOLARARRAY 100000: refused: no slot 100000");
    // The wait of 25 seconds has let the construction finish, so power finds a running building to
    // stop, and the second call starts it again.
    EXPECT_EQ(lines[5], "power 0: STOPPED");
    EXPECT_EQ(lines[6], "power 0: STARTED");
    EXPECT_EQ(lines[7], "power 232: refused: CONCRETESTORAGE cannot be switched off");
    EXPECT_EQ(lines[8], "move 0 5: moved");
    EXPECT_EQ(lines[9], "move 5 230: refused: slot 230 cannot take SOLARARRAY");
    EXPECT_EQ(lines[10], "demolish 1: demolished");
    EXPECT_EQ(lines[11], "demolish 1: refused: slot 1 is empty");
    EXPECT_EQ(lines[12], "repair 230: repaired for 54.5 tools");
    EXPECT_EQ(lines[13], "repair 232: refused: maintenance is 100, no repair offered");

    const auto report = nlohmann::json::parse(lines[14]);
    EXPECT_EQ(report["time"], 27);
    EXPECT_EQ(report["scene_time"], 27);
    // Two buildings at 300 each were paid for. The refused constructs and the move cost nothing,
    // and the demolition gives no credit back.
    EXPECT_EQ(report["credit"], 30000 - 300 - 300);
    EXPECT_EQ(report["resources"]["Tools"]["Stored"], 600 - 25 - 20 - 54.5);
    EXPECT_EQ(report["resources"]["Electricity"]["Storage"], 0) << "the battery is gone";

    // The map shows what the commands did.
    EXPECT_EQ(View().BuildingViews[5]->img->image->sprite->path, "Sprites/building/building_solararray");
    EXPECT_EQ(View().BuildingViews[1]->img->image->sprite->path, "Sprites/buildings/Building_empty");
}

TEST_F(ColonyScript, RefusalsCarryTheGamesOwnTextAndBadLinesStopTheRun) {
    Start();
    // Slot 232 is the concrete storage. Its stock is changed behind the colony's back, so the
    // resources have to be updated before the cost check can see the shortage.
    Data().Buildings[232].Stored = 50;
    TheColony().UpdateResources();
    ASSERT_EQ(Script("construct SOLARARRAY 0\nchoose SOLARARRAY\n"), 0) << err.str();
    EXPECT_EQ(out.str(),
              "construct SOLARARRAY 0: refused: the costs are not met (Not enough concrete!)\n"
              "choose SOLARARRAY: refused: the costs are not met (Not enough concrete!)\n");
    // A refused choose must not leave the map in placing mode.
    EXPECT_EQ(View().currentGridMode, Enums::GridMode::NONE);

    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\n\nfly 3\n", "test.script:3: unknown command 'fly'"},
        {"construct SERVER\n", "test.script:1: construct takes 2 arguments: construct ID SLOT"},
        {"# nothing\ndemolish two\n", "test.script:2: demolish: 'two' is not a slot number"},
        {"tapslot 484\n", "test.script:1: tapslot 484: there is no slot 484 (0 to 483)"},
        {"choose PALACE\n", "test.script:1: choose: no building type PALACE"},
    };
    for (const auto& [script, message] : cases) {
        // Messages pile up in err from one script to the next, and the check below wants the
        // message at the very start, so err is emptied before each case.
        err.str("");
        EXPECT_EQ(Script(script), 1) << script;
        EXPECT_EQ(err.str().rfind(message, 0), 0u) << err.str();
    }
}

}  // namespace
