// The HUD's menu bar while a panel is open: the panels leave it uncovered, so its buttons close
// their own menu and switch to another, and a short construction tab leaves the map in reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/save_data.h"
#include "support/recording_ports.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_detail.h"

using Enums::Menu;

namespace {

const std::string kInfo = "[VORPEL] <color=green>Info: </color>";

class MenuBar : public ColonySceneTest {
protected:
    // The scene's sound player takes the port as it starts; the recorder goes in after it.
    void StartListening() {
        Start();
        Ports::SetSound(&sound);
    }
    long Position(const std::string& line) const {
        const auto it = std::find(logs.lines.begin(), logs.lines.end(), kInfo + line);
        return it == logs.lines.end() ? -1 : static_cast<long>(it - logs.lines.begin());
    }
    long Count(const std::string& line) const {
        return std::count(logs.lines.begin(), logs.lines.end(), kInfo + line);
    }
    long Beeps() const { return std::count(sound.played.begin(), sound.played.end(), "sfx_beep"); }

    RecordingSound sound;
};

TEST_F(MenuBar, TheConstructionButtonTwiceOpensThenClosesWithOneBeep) {
    StartListening();
    ASSERT_EQ(Script("open Construction\n"), 0) << err.str();
    EXPECT_EQ(Ports::Menu().CurrentMenu(), Menu::Construction);
    const long beeps = Beeps();
    EXPECT_GE(beeps, 1);

    ASSERT_EQ(Script("open Construction\n"), 0) << err.str();
    EXPECT_EQ(Ports::Menu().CurrentMenu(), Menu::None);
    EXPECT_EQ(Count("CloseMenu: Construction"), 1);
    EXPECT_EQ(Beeps(), beeps) << "closing does not beep";
}

TEST_F(MenuBar, TheAlertsButtonSwitchesFromTheConstructionMenu) {
    Start();
    ASSERT_EQ(Script("open Construction\nopen Alerts\n"), 0) << err.str();
    EXPECT_EQ(Ports::Menu().CurrentMenu(), Menu::Alerts);
    const long closed = Position("CloseMenu: Construction");
    ASSERT_GE(closed, 0);
    EXPECT_GT(Position("OpenMenu: Alerts"), closed);
    EXPECT_FALSE(colony->canvas().Find("MenuConstruction")->activeSelf());
    EXPECT_FALSE(PanZoomManager::Lock);

    // And back: the construction button is free above the alerts menu too.
    ASSERT_EQ(Script("open Construction\n"), 0) << err.str();
    EXPECT_EQ(Ports::Menu().CurrentMenu(), Menu::Construction);
}

TEST_F(MenuBar, ABuiltSlotTappedOverAShortConstructionTabOpensItsDetail) {
    Start();
    const Building& built = SaveData::Instance().Buildings[230];
    ASSERT_FALSE(built.ID.empty());
    // The mining tab holds four entries; the map shows above them.
    ASSERT_EQ(Script("open Construction\ntap btnSet1\ntapslot 230\n"), 0) << err.str();
    EXPECT_EQ(Ports::Menu().CurrentMenu(), Menu::Detail);
    EXPECT_EQ(Game().currentBuildingIndex, 230);
    EXPECT_LT(Position("CloseMenu: Construction"), Position("OpenMenu: Detail"));
    EXPECT_TRUE(View().BuildingViews[230]->imgSelected->activeSelf());
    const engine::Node* title = colony->canvas().Find("MenuDetail")->Find("txtTitle");
    EXPECT_EQ(title->text->text, built.Title());
}

}  // namespace
