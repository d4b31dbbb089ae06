// A new player's walkthrough from the title screen by taps alone, at a phone's and a tablet's
// size, in each language: every target is tapped at its place on the screen, where it must be
// shown and uncovered (the script's tap fails otherwise), and each tap must do its step.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "persist/labels.h"
#include "persist/settings.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/title_scene.h"

namespace {

// Each message is continued once it has typed out; every building is chosen in the construction
// menu, placed on the map and confirmed; the trade ship is tapped where the arrow shows it.
constexpr const char* kWalkthrough = R"(wait 6
tap MessageBox/BtnAction
wait 6
tap MessageBox/BtnAction
wait 6
tap MessageBox/BtnAction
tap btnMenuConstruction
tap MenuConstruction/BtnItem0
tapslot 231
tap SlotButton231/BtnYes
wait 26
tap MessageBox/BtnAction
tap btnMenuConstruction
tap MenuConstruction/BtnItem2
tapslot 234
tap SlotButton234/BtnYes
wait 26
tap MessageBox/BtnAction
tap btnMenuConstruction
tap MenuConstruction/BtnItem3
tapslot 252
tap SlotButton252/BtnYes
wait 26
tap MessageBox/BtnAction
wait 1
tap btnSpaceship2
tap MenuSpaceshipCargo/Slot0/ButtonPlus
wait 8
tap MessageBox/BtnAction
tap btnMenuObjectives
tap MenuObjectives/BtnAction
tap animReveal/btnAnimRevealClose
wait 8
tap MessageBox/BtnAction
wait 4
)";

struct Screen {
    int width, height;
    const char* language;
};

class WalkthroughByTaps : public ColonySceneTest, public testing::WithParamInterface<Screen> {};

TEST_P(WalkthroughByTaps, FromTheTitleToTheClaimedFirstSet) {
    const Screen& s = GetParam();
    std::ofstream(dir / "Settings.json") << R"({"Music":true,"Sound":true,"Language":")" << s.language << R"("})";
    Settings::Reset();  // read again, as by a process that starts now
    Labels::Reset();
    RegisterScenes(session);
    app_ = std::make_unique<engine::App>(std::make_unique<engine::HeadlessBackend>(s.width, s.height));
    ASSERT_TRUE(app_->Start(TitleScene::BuildIndex));
    Frames(1);
    EnterColonyFromTitle();
    ASSERT_EQ(Settings::Values->Language, s.language) << "the title read the settings file";

    ASSERT_EQ(Script(kWalkthrough), 0) << err.str();
    const SaveData& data = Data();
    EXPECT_EQ(data.msgIndex, 8) << "every walkthrough message was read";
    EXPECT_EQ(data.objectiveSet, 1) << "the first set was claimed";
    for (const auto& [slot, id] : {std::pair{231, "SOLARARRAY"}, std::pair{234, "BATTERY"}, std::pair{252, "WORKERHAB"}})
        EXPECT_EQ(data.Buildings[slot].ID, id) << slot;
    EXPECT_EQ(data.Spaceship2.TotalBought(Enums::Resource::Workers), 10.0f) << "ten workers hired";
    EXPECT_EQ(TheColony().ShownMessage(), Labels::Get("TIP_BUILDING_PINS")) << "then the pins are explained";
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkthroughByTaps,
                         testing::Values(Screen{540, 960, "ENG"}, Screen{540, 960, "RUS"}, Screen{540, 960, "DEU"},
                                         Screen{1080, 1920, "ENG"}, Screen{1080, 1920, "RUS"},
                                         Screen{1080, 1920, "DEU"}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height) + "_" +
                                    screen.param.language;
                         });

}  // namespace
