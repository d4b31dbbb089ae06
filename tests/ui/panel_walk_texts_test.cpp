// Every panel the game builds, opened as a player opens it, in every language, on a large and a
// small screen and at every text size: each shown label at a legible size, inside its box and
// inside the frame of the entry or panel it belongs to.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "persist/labels.h"
#include "persist/settings.h"
#include "rules/building_data.h"
#include "support/label_frame.h"
#include "support/text_fit.h"
#include "ui/colony_fixture.h"

using A = Enums::AlertType;
using R = Enums::Resource;

namespace {

constexpr int kSlot = 230;  // on screen in the opening view

struct Screen {
    int width, height;
};

class PanelWalkTexts : public ColonySceneTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, Screen, int>> {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        Settings::Values->Language = Language();
        Settings::Values->TextSize = TextSize();
        Labels::Reset();
        const Screen screen = std::get<1>(GetParam());
        Start(true, screen.width, screen.height);
        Game().IsStarted = false;  // the figures and entries stay as set
        while (TheColony().IsMessageShown()) TheColony().CloseMessage();
    }
    // The whole screen as it stands after `step`.
    void Check(const std::string& step) {
        colony->UpdateView();
        const Screen screen = std::get<1>(GetParam());
        const std::string where =
            Language() + " " + std::to_string(screen.width) + " " + std::to_string(TextSize()) + "% " + step;
        fit.Check(colony->canvas(), where);
        frames.Check(colony->canvas(), where);
    }
    void Run(const std::string& lines) {
        err.str("");
        ASSERT_EQ(Script(lines), 0) << err.str();
    }
    static std::string Language() { return std::get<0>(GetParam()); }
    static int TextSize() { return std::get<2>(GetParam()); }
    TextFitCheck fit;
    LabelFrameCheck frames;
};

TEST_P(PanelWalkTexts, EveryPanelFitsAsOpened) {
    // Something in every list: alerts and a log with long entries of each kind.
    TheColony().SetBuildingAlert(233, A::LOW_MAINTENANCE, R::Maintenance);
    for (int kind : {LogEntry::Message, LogEntry::Tip, LogEntry::Warning}) {
        LogEntry entry;
        entry.Kind = kind;
        entry.Label = "SOLARARRAY_DESC";
        TheColony().data.Time.Tick();
        TheColony().AddLogEntry(entry);
    }

    for (const char* menu : {"Experience", "Objectives", "LifeSupport"}) {
        Run(std::string("open ") + menu + "\n");
        Check(menu);
    }
    // Every kind of alert, each on a building of its own, the longest resource name in each.
    int slot = 100;
    for (const auto& type : Enums::Values<A>()) {
        if (type.value == A::NONE) continue;
        Place(TheColony(), slot, "PANTENITEREFINERY");
        TheColony().SetBuildingAlert(slot, type.value, R::PanteniteOre);
        slot += 2;
    }
    Run("open Alerts\n");
    Check("alerts");
    Run("tap MenuAlerts/BtnLog\n");
    Check("log");

    Run("open Resources\n");
    Check("resources");
    for (const char* tab : {"btnHour", "btnDay"}) {
        Run(std::string("tap MenuResources/") + tab + "\n");
        Check(std::string("resources ") + tab);
    }
    Run("tap MenuResources/btnDay\ntap MenuResources/Row1/Button\n");
    Check("resource detail");
    for (const char* tab : {"btnHour", "btnDay"}) {
        Run(std::string("tap MenuResourceDetail/") + tab + "\n");
        Check(std::string("resource detail ") + tab);
    }

    // As first opened, then tab by tab.
    Run("open Construction\nframes 1\n");
    Check("construction");
    for (int set = 0; set < 4; ++set) {
        Run("tap btnSet" + std::to_string(set) + "\n");
        Check("construction tab " + std::to_string(set));
    }

    Run("open Settings\n");
    Check("settings");
    Run("tap btnKeys\n");
    Check("keys");
    Run("tap btnKeysClose\ntap MenuSettings/btnClose\n");

    for (const auto& row : BuildingDatas::list()) {
        Place(TheColony(), kSlot, row->ID);
        TheColony().UpdateResources();
        Run("tapslot " + std::to_string(kSlot) + "\n");
        Check("detail " + row->ID);
        Run("tap MenuDetail/BtnClose\n");
    }

    // The trade ship stands left of the opening view: the map dragged until it is in reach.
    Run("drag 100 900 1000 900\ndrag 100 700 1000 1300\ntap btnSpaceship2\n");
    Check("cargo");
    Run("tap MenuSpaceshipCargo/BtnUpgrade\n");
    Check("upgrade");
    EXPECT_GT(fit.checked, 1000);
    EXPECT_GT(frames.checked, 500);
}

INSTANTIATE_TEST_SUITE_P(LanguagesScreensAndTextSizes, PanelWalkTexts,
                         ::testing::Combine(::testing::Values("ENG", "RUS", "DEU"),
                                            ::testing::Values(Screen{1080, 1920}, Screen{540, 960}),
                                            ::testing::Values(100, 125, 150)),
                         [](const auto& each) {
                             return std::string(std::get<0>(each.param)) + "_" +
                                    std::to_string(std::get<1>(each.param).width) + "_" +
                                    std::to_string(std::get<2>(each.param));
                         });

}  // namespace
