#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/core.h"
#include "game/game_manager.h"
#include "support/clean_state.h"
#include "support/log_capture.h"
#include "support/recording_hud.h"
#include "support/recording_ports.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;
using Mode = Enums::GridMode;

namespace {
// The starting colony: a server on 230, 400 concrete on 232, 600 tools on 233.
class Construction : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        data = &SaveData::Instance();
        data->UpdateResources();
        map.calls.clear();
    }
    bool HudDid(const std::string& call) const {
        return std::find(hud.calls.begin(), hud.calls.end(), call) != hud.calls.end();
    }
    bool MapDid(const std::string& call) const {
        return std::find(map.calls.begin(), map.calls.end(), call) != map.calls.end();
    }
    static int FirstCell(int value) {
        for (int i = 0; i < Core::GridTotal; ++i)
            if (Core::Cell(i) == value) return i;
        return -1;
    }
    void Build(const std::string& id, int slot) {
        game.ConstructionMenuItemClicked(id);
        game.SlotClicked(slot);
        game.StartBuildingConstruction();
    }

    SaveData* data = nullptr;
    LogCapture log;
    RecordingHud hud;
    RecordingMapView map;
    RecordingMenus menus;
    RecordingSound sound;
    GameManager game;
};
}  // namespace

TEST_F(Construction, PlacingAnIronMinerMarksExactlyTheEmptyIronDeposits) {
    const int taken = FirstCell(8);
    Place(taken, "IRONMINER");
    std::set<int> expected;
    for (int i = 0; i < Core::GridTotal; ++i)
        if (Core::Cell(i) == 8 && i != taken) expected.insert(i);
    ASSERT_GT(expected.size(), 10u);

    game.ConstructionMenuItemClicked("IRONMINER");
    EXPECT_EQ(game.currentGridMode, Mode::CONSTRUCTION);
    EXPECT_EQ(game.currentBuildingID, "IRONMINER");
    EXPECT_EQ(map.marks, expected);
    EXPECT_EQ(menus.calls, std::vector<std::string>{"close"});
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"buttons:off", "sprite:buttons/btn_nav_close", "hidehelp"}));

    hud.calls.clear();
    game.DeactiveGridEdit();
    EXPECT_EQ(game.currentGridMode, Mode::NONE);
    EXPECT_TRUE(game.currentBuildingID.empty());
    EXPECT_TRUE(map.marks.empty());
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"buttons:on", "sprite:buttons/btn_nav_build"}));
}

TEST_F(Construction, ATapChoosesOnlyAnEmptySlotThatTheTerrainAllows) {
    game.ConstructionMenuItemClicked("SOLARARRAY");
    game.SlotClicked(230);
    game.SlotClicked(FirstCell(0));
    EXPECT_TRUE(map.yesNo.empty());
    EXPECT_EQ(game.currentBuildingIndex, -1);
    game.SlotClicked(0);
    EXPECT_EQ(map.yesNo, std::set<int>{0});
    game.SlotClicked(1);
    EXPECT_EQ(map.yesNo, std::set<int>{1});
    EXPECT_EQ(game.currentBuildingIndex, 1);
}

TEST_F(Construction, PlacingTakesTheCostsEvenIntoDebt) {
    data->credit = 100;
    data->buildMenuFlashItem = 2;
    Build("SOLARARRAY", 1);  // 25 tools, 75 concrete, 300 credits
    const Building& site = data->Buildings[1];
    EXPECT_EQ(site.ID, "SOLARARRAY");
    EXPECT_EQ(site.State, S::CONSTRUCTING);
    EXPECT_EQ(site.TimeRemain, 20);
    EXPECT_EQ(data->credit, -200.0f);
    EXPECT_EQ(data->Buildings[233].Stored, 575.0f);
    EXPECT_EQ(data->Buildings[232].Stored, 325.0f);
    EXPECT_EQ(Resources::Get(R::Tools).Stored, 575.0f);
    EXPECT_EQ(data->buildMenuFlashItem, -1);
    EXPECT_TRUE(MapDid("image@1"));
    EXPECT_EQ(sound.played, std::vector<std::string>{"sfx_industrial"});
    EXPECT_EQ(game.currentGridMode, Mode::NONE);
    EXPECT_TRUE(game.currentBuildingID.empty());
    EXPECT_TRUE(map.marks.empty());
}

TEST_F(Construction, TooFewToolsKeepsTheMapAsItIs) {
    data->Buildings[233].Stored = 100;
    data->UpdateResources();
    game.ConstructionMenuItemClicked("CARBONDIOXIDEREMOVER");  // 150 tools
    EXPECT_TRUE(HudDid("alert:Not enough tools!"));
    EXPECT_TRUE(HudDid("help:Tools"));
    EXPECT_EQ(game.currentGridMode, Mode::NONE);
    EXPECT_TRUE(game.currentBuildingID.empty());
    EXPECT_TRUE(map.marks.empty());
}

TEST_F(Construction, ANewBuildingCountsOnFromTheHighestOfItsType) {
    Build("SERVER", 0);
    EXPECT_EQ(data->Buildings[0].Count, 2);
    game.DemolishBuildingUI(230);
    game.DemolishBuildingUI(0);
    Build("SERVER", 1);
    EXPECT_EQ(data->Buildings[1].Count, 1);
}

TEST_F(Construction, MovingKeepsTheWholeBuilding) {
    Building& greenhouse = Place(50, "GREENHOUSE", S::PAUSED);
    greenhouse.Alert = Alert{A::STORAGES_EMPTY, R::Water, 0, "GREENHOUSE", 2};
    greenhouse.Count = 2;
    greenhouse.WorkerBusy = 4;
    greenhouse.Maintenance = 70;

    game.MoveBuildingUI(50, "GREENHOUSE");
    EXPECT_EQ(game.currentGridMode, Mode::MOVE);
    EXPECT_EQ(game.currentBuildingIndex, 50);
    game.SlotClicked(230);
    game.SlotClicked(FirstCell(0));
    EXPECT_EQ(game.currentGridMode, Mode::MOVE) << "taps on slots that cannot take it are ignored";

    game.SlotClicked(51);
    const Building& moved = data->Buildings[51];
    EXPECT_EQ(moved.ID, "GREENHOUSE");
    EXPECT_EQ(moved.Index, 51);
    EXPECT_EQ(moved.State, S::PAUSED);
    EXPECT_EQ(moved.Alert.Type, A::STORAGES_EMPTY);
    EXPECT_EQ(moved.Alert.ResourceType, R::Water);
    EXPECT_EQ(moved.Count, 2);
    EXPECT_EQ(moved.WorkerBusy, 4.0f);
    EXPECT_EQ(moved.Maintenance, 70.0f);
    EXPECT_TRUE(data->Buildings[50].ID.empty());
    EXPECT_EQ(data->Buildings[50].Index, 50);
    EXPECT_TRUE(MapDid("image@51"));
    EXPECT_TRUE(MapDid("demolish@50"));
    EXPECT_EQ(game.currentGridMode, Mode::NONE);
    EXPECT_EQ(game.currentBuildingIndex, -1);
    EXPECT_TRUE(map.marks.empty());
}

TEST_F(Construction, RepairingCostsToolsByHowWornTheBuildingIs) {
    Building& server = data->Buildings[230];
    server.Maintenance = 59;
    EXPECT_TRUE(game.MaintainBuildingUI(230));
    EXPECT_EQ(server.Maintenance, 100.0f);
    EXPECT_FLOAT_EQ(data->Buildings[233].Stored, 600.0f - 50.1f);

    data->Buildings[233].Stored = 70;
    data->UpdateResources();
    server.Maintenance = 40;  // 71 tools
    EXPECT_FALSE(game.MaintainBuildingUI(230));
    EXPECT_TRUE(HudDid("alert:Not enough tools!"));
    EXPECT_EQ(server.Maintenance, 40.0f);
    EXPECT_EQ(data->Buildings[233].Stored, 70.0f);
}

TEST_F(Construction, DemolishingGivesNothingBack) {
    data->AddAlert(A::CANT_CONSUME, R::Electricity, 232);
    const float credit = data->credit;
    game.DemolishBuildingUI(232);
    EXPECT_TRUE(data->Buildings[232].ID.empty());
    EXPECT_EQ(data->Buildings[232].Index, 232);
    EXPECT_EQ(data->Buildings[232].Stored, 0.0f);
    EXPECT_TRUE(MapDid("demolish@232"));
    data->UpdateResources();
    EXPECT_EQ(Resources::Get(R::Concrete).Stored, 0.0f);
    EXPECT_EQ(Resources::Get(R::Tools).Stored, 600.0f);
    EXPECT_EQ(data->credit, credit);
    EXPECT_EQ(data->Alerts[0].BuildingIndex, 232) << "the list keeps its entries";
}

TEST_F(Construction, OutsideGridEditingATapSelectsOrCloses) {
    game.SlotClicked(230);
    EXPECT_EQ(game.currentBuildingIndex, 230);
    game.SlotClicked(232);  // the detail menu is open: it shows the other building
    game.SlotClicked(232);
    game.SlotClicked(0);
    EXPECT_EQ(menus.calls, (std::vector<std::string>{"open:Detail", "detail:232", "close", "close"}));
    EXPECT_EQ(map.calls, (std::vector<std::string>{"selected@230", "selected@232"}));
}

TEST_F(Construction, TheOffSwitchAlwaysStopsAndTheOnSwitchStarts) {
    Building& greenhouse = Place(60, "GREENHOUSE");
    greenhouse.WorkerBusy = 6;
    game.PowerOnOff(60);
    EXPECT_EQ(greenhouse.State, S::STOPPED);
    EXPECT_EQ(greenhouse.WorkerBusy, 0.0f);
    EXPECT_EQ(Resources::WorkersBusy, 0.0f);
    EXPECT_EQ(greenhouse.Alert.Type, A::STOPPED);
    game.PowerOnOff(60);
    EXPECT_EQ(greenhouse.State, S::STARTED);
    EXPECT_EQ(greenhouse.Alert.Type, A::NONE);

    // The same stop is still among the recent alerts; the switch stops the building all the same.
    ASSERT_TRUE(data->AlertExist(A::STOPPED, R::None, 60));
    game.PowerOnOff(60);
    EXPECT_EQ(greenhouse.State, S::STOPPED);
    EXPECT_EQ(greenhouse.Alert.Type, A::STOPPED);
    EXPECT_EQ(data->Alerts[1].Type, A::STOPPED);
}
