#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "sim/headless_play.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

using S = Enums::BuildingState;

namespace {
class Script : public ColonyTest {
protected:
    int Run(const std::string& script) {
        std::istringstream in(script);
        return play.RunScript(in, "test.txt", out, err);
    }
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    LogCapture log;
    HeadlessPlay play;
    std::ostringstream out;
    std::ostringstream err;
};
}  // namespace

TEST_F(Script, PlaysAsAPlayerWouldAndReports) {
    play.StartUp(false);
    SaveData& data = SaveData::Instance();
    data.Buildings[230].Maintenance = 55;
    const int status = Run(R"(# a few buildings on a new colony
construct SOLARARRAY 0
construct BATTERY 1
construct MINERALMINER 2
construct SOLARARRAY 230
construct SOLARARRAY 100000

wait 25
power 0
power 0
power 232
move 0 5   # to another slot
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
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 15u) << "nothing runs after quit:\n" << out.str();
    EXPECT_EQ(lines[0], "construct SOLARARRAY 0: under construction");
    EXPECT_EQ(lines[1], "construct BATTERY 1: under construction");
    EXPECT_EQ(lines[2], "construct MINERALMINER 2: refused: MINERALMINER is unlocked at level 2");
    EXPECT_EQ(lines[3], "construct SOLARARRAY 230: refused: slot 230 cannot take SOLARARRAY");
    EXPECT_EQ(lines[4], "construct SOLARARRAY 100000: refused: no slot 100000");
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
    EXPECT_EQ(report["credit"], 30000 - 300 - 300);
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["resources"].size(), 14u);
    EXPECT_EQ(report["resources"]["Tools"]["Stored"], 600 - 25 - 20 - 54.5);
    EXPECT_EQ(report["resources"]["Electricity"]["Storage"], 0) << "the battery is gone";
    EXPECT_EQ(report["workers"]["jobs"], 0);
    EXPECT_TRUE(report["kpi"].contains("Happiness"));

    EXPECT_TRUE(data.Buildings[0].ID.empty());
    EXPECT_EQ(data.Buildings[5].ID, "SOLARARRAY");
    EXPECT_EQ(data.Buildings[5].State, S::STARTED);
    EXPECT_EQ(data.Buildings[230].Maintenance, 100.0f);
    EXPECT_EQ(play.game.currentGridMode, Enums::GridMode::NONE);
}

TEST_F(Script, ACostNotMetIsRefusedWithTheGamesOwnText) {
    play.StartUp(false);
    SaveData::Instance().Buildings[232].Stored = 50;
    SaveData::Instance().UpdateResources();
    EXPECT_EQ(Run("construct SOLARARRAY 0\n"), 0);
    EXPECT_EQ(out.str(), "construct SOLARARRAY 0: refused: the costs are not met (Not enough concrete!)\n");
    EXPECT_EQ(play.game.currentGridMode, Enums::GridMode::NONE);
}

TEST_F(Script, FramesRunAtThirtyPerSecond) {
    play.StartUp(false);
    EXPECT_EQ(Run("frames 1\n"), 0);
    EXPECT_EQ(SaveData::Instance().Time.TotalSeconds(), 1.0f) << "the first frame steps";
    EXPECT_EQ(Run("frames 30\nwait 0.5\n"), 0);
    EXPECT_EQ(SaveData::Instance().Time.TotalSeconds(), 2.0f);
    EXPECT_EQ(Run("wait 0.5\n"), 0);
    EXPECT_EQ(SaveData::Instance().Time.TotalSeconds(), 3.0f);
    play.RunSteps(100);
    EXPECT_EQ(SaveData::Instance().Time.TotalSeconds(), 103.0f);
}

TEST_F(Script, MalformedLinesStopTheRunNamingTheLine) {
    play.StartUp(false);
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\n\nfly 3\n", "test.txt:3: unknown command 'fly'\n"},
        {"construct SERVER\n", "test.txt:1: usage: construct ID SLOT\n"},
        {"# nothing\ndemolish two\n", "test.txt:2: 'two' is not a slot number\n"},
        {"wait -1\n", "test.txt:1: '-1' is not a number of seconds\n"},
        {"frames 1.5\n", "test.txt:1: '1.5' is not a number of frames\n"},
        {"save now\n", "test.txt:1: usage: save\n"},
        {"quit 1\n", "test.txt:1: 'quit' takes no arguments\n"},
    };
    for (const auto& [script, message] : cases) {
        err.str("");
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_EQ(err.str(), message) << script;
    }
}
