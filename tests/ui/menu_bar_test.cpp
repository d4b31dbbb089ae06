// The HUD's menu bar while a panel is open: the panels leave it uncovered, so its buttons close
// their own menu and switch to another, and a short construction tab leaves the map in reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_detail.h"
#include "ui/sound_manager.h"

using Enums::Menu;

namespace {

const std::string kInfo = "[VORPEL] <color=green>Info: </color>";

class MenuBar : public ColonySceneTest {
protected:
    void StartListening() {
        Start();
        turn_ = colony->sound().indexSourceSound;
    }
    long Position(const std::string& line) const {
        const auto it = std::find(logs.lines.begin(), logs.lines.end(), kInfo + line);
        return it == logs.lines.end() ? -1 : static_cast<long>(it - logs.lines.begin());
    }
    long Count(const std::string& line) const {
        return std::count(logs.lines.begin(), logs.lines.end(), kInfo + line);
    }
    // The beeps of the scene's sound player since StartListening, read off its sources, which
    // take turns (so no more than one round of them).
    long Beeps() const {
        const SoundManager& sound = colony->sound();
        const int n = static_cast<int>(sound.sourceSounds.size());
        long beeps = 0;
        for (int i = turn_; i != sound.indexSourceSound;) {
            i = (i + 1) % n;
            const auto& clip = sound.sourceSounds[static_cast<size_t>(i)]->clip;
            beeps += clip && clip->name() == "sfx_beep";
        }
        return beeps;
    }
    Enums::Menu Current() { return colony->menus().CurrentMenu(); }

private:
    int turn_ = 0;
};

TEST_F(MenuBar, TheConstructionButtonTwiceOpensThenClosesWithOneBeep) {
    StartListening();
    ASSERT_EQ(Script("open Construction\n"), 0) << err.str();
    EXPECT_EQ(Current(), Menu::Construction);
    const long beeps = Beeps();
    EXPECT_GE(beeps, 1);

    ASSERT_EQ(Script("open Construction\n"), 0) << err.str();
    EXPECT_EQ(Current(), Menu::None);
    EXPECT_EQ(Count("CloseMenu: Construction"), 1);
    EXPECT_EQ(Beeps(), beeps) << "closing does not beep";
}

TEST_F(MenuBar, TheAlertsButtonSwitchesFromTheConstructionMenu) {
    Start();
    ASSERT_EQ(Script("open Construction\nopen Alerts\n"), 0) << err.str();
    EXPECT_EQ(Current(), Menu::Alerts);
    const long closed = Position("CloseMenu: Construction");
    ASSERT_GE(closed, 0);
    EXPECT_GT(Position("OpenMenu: Alerts"), closed);
    EXPECT_FALSE(colony->canvas().Find("MenuConstruction")->activeSelf());
    EXPECT_FALSE(colony->panZoom()->Lock);

    // And back: the construction button is free above the alerts menu too.
    ASSERT_EQ(Script("open Construction\n"), 0) << err.str();
    EXPECT_EQ(Current(), Menu::Construction);
}

TEST_F(MenuBar, ABuiltSlotTappedOverAShortConstructionTabOpensItsDetail) {
    Start();
    const Building& built = Data().Buildings[230];
    ASSERT_FALSE(built.ID.empty());
    // The mining tab holds four entries; the map shows above them.
    ASSERT_EQ(Script("open Construction\ntap btnSet1\ntapslot 230\n"), 0) << err.str();
    EXPECT_EQ(Current(), Menu::Detail);
    EXPECT_EQ(View().currentBuildingIndex, 230);
    EXPECT_LT(Position("CloseMenu: Construction"), Position("OpenMenu: Detail"));
    EXPECT_TRUE(View().BuildingViews[230]->imgSelected->activeSelf());
    const engine::Node* title = colony->canvas().Find("MenuDetail")->Find("txtTitle");
    EXPECT_EQ(title->text->text, built.Title());
}

}  // namespace
