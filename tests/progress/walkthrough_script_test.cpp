// A new colony's walkthrough played by the script that builds what its messages ask for, through
// the same loop and commands as a headless run, up to the step that needs the trade ship.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "persist/labels.h"
#include "progress/experience.h"
#include "progress/objective_check.h"
#include "sim/headless_play.h"
#include "support/clean_state.h"
#include "support/log_capture.h"
#include "support/recording_hud.h"

using Calls = std::vector<std::string>;

namespace {

// Where the walkthrough points: the construction menu's flashing entry, or the trade ship.
class Arrows : public MenuPort {
public:
    Arrows() { Ports::SetMenu(this); }
    ~Arrows() override { Ports::SetMenu(nullptr); }
    Arrows(const Arrows&) = delete;
    Arrows& operator=(const Arrows&) = delete;

    void ShowConstructionArrow() override {
        const SaveData& data = SaveData::Instance();
        calls.push_back("construction:" + std::to_string(data.buildMenuFlashSet) + ":" +
                        std::to_string(data.buildMenuFlashItem));
    }
    void ShowTradeShipArrow() override { calls.push_back("tradeship"); }

    Calls calls;
};

class WalkthroughScript : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        LoopSeams::UpdateSpaceships = [] { SaveData::Instance().UpdateSpaceships(); };
        LoopSeams::CheckObjectives = [] { ObjectiveCheck::CheckObjectives(); };
        LoopSeams::PourExperience = [] { Experience::PourFrame(); };
    }
    int Run(std::istream& in, const std::string& name) { return play.RunScript(in, name, out, err); }
    Calls Boxes() const {
        Calls boxes;
        for (const auto& call : hud.calls)
            if (call.rfind("box:", 0) == 0) boxes.push_back(call);
        return boxes;
    }

    LogCapture log;
    HeadlessPlay play;
    RecordingHud hud;  // after the play, so that the message boxes come here
    Arrows arrows;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(WalkthroughScript, BuildingWhatTheMessagesAskForLeadsToTheTradeShip) {
    const std::string path = REGOLITH_TEST_DATA "/walkthrough_to_trade_ship.txt";
    std::ifstream script(path);
    ASSERT_TRUE(script) << path;
    play.StartUp(false);
    const SaveData& data = SaveData::Instance();
    ASSERT_EQ(data.msgIndex, 0);

    ASSERT_EQ(Run(script, path), 0) << err.str();
    EXPECT_EQ(out.str().find("refused"), std::string::npos) << out.str();

    Calls expected;
    for (int step = 0; step <= 5; ++step) expected.push_back("box:" + Labels::Get("S0-" + std::to_string(step)));
    EXPECT_EQ(Boxes(), expected);
    EXPECT_EQ(arrows.calls, (Calls{"construction:0:0", "construction:0:2", "construction:0:3", "tradeship"}));
    EXPECT_EQ(data.msgIndex, 6) << "waiting for the workers bought from the trade ship";
    EXPECT_EQ(data.objectiveStates, (std::array<int, 4>{1, 1, 1, 0}));
    for (const char* id : {"SOLARARRAY", "BATTERY", "WORKERHAB"}) EXPECT_EQ(data.BuildingAvailableCount(id), 1) << id;

    // Without the trade ship the walkthrough waits, whatever else is built.
    std::istringstream more("construct SOLARARRAY 253\nwait 60\n");
    ASSERT_EQ(Run(more, "more"), 0) << err.str();
    EXPECT_EQ(data.msgIndex, 6);
    EXPECT_EQ(Boxes().size(), expected.size());
    EXPECT_EQ(data.objectiveStates[3], 0);
}

}  // namespace
