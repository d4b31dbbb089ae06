/*
 * Feeds short scripts to HeadlessPlay and compares what it prints. Each test first calls StartUp,
 * then may change the shared SaveData::Instance() directly before running its script. Commands
 * such as construct, claim and report write one line to out. A refusal by the game's rules is an
 * ordinary answer with status 0, while a malformed line ends the run with status 1 and a message
 * in err. The report is JSON and is checked against the live figures and the save file's encoding.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <sstream>
#include <string>

#include "persist/save_json.h"
#include "progress/kpi.h"
#include "progress/objective_check.h"
#include "progress/objectives.h"
#include "rules/resources.h"
#include "sim/headless_play.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

using S = Enums::BuildingState;

namespace {
class Script : public ColonyTest {
protected:
    // The name given here is the one that error messages quote. Both streams keep growing over
    // several runs in one test, so line indexes count from the first run unless the test empties
    // them.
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

    // Members are built in this order and destroyed in reverse, so the log capture is in place for
    // the whole life of play.
    LogCapture log;
    HeadlessPlay play;
    std::ostringstream out;
    std::ostringstream err;
};
}  // namespace

TEST_F(Script, PlaysAsAPlayerWouldAndReports) {
    play.StartUp(false);
    SaveData& data = SaveData::Instance();
    // Makes the server worn enough to be repaired: 5 + 45 * 1.1 = 54.5 tools, the figure expected
    // below.
    data.Buildings[230].Maintenance = 55;
    // The wait of 25 seconds outlasts the 20 the solar array takes to build, so the commands after
    // it meet a finished building. Refused lines do not stop the script, and comments and blank
    // lines are skipped.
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
    // Five construct, three power, two move, two demolish, two repair lines and one report make
    // 15. The waits and quit print nothing.
    ASSERT_EQ(lines.size(), 15u) << "nothing runs after quit:\n" << out.str();
    EXPECT_EQ(lines[0], "construct SOLARARRAY 0: under construction");
    EXPECT_EQ(lines[1], "construct BATTERY 1: under construction");
    EXPECT_EQ(lines[2], "construct MINERALMINER 2: refused: MINERALMINER is unlocked at level 2");
    EXPECT_EQ(lines[3], "construct SOLARARRAY 230: refused: slot 230 cannot take SOLARARRAY");
    // An index outside the grid gets an answer of its own, different from a slot that exists but
    // cannot take the building.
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
    // The two waits add up, 25 + 2; the other commands take no game time.
    EXPECT_EQ(report["time"], 27);
    EXPECT_EQ(report["scene_time"], 27);
    // The two buildings placed cost 300 credits each; demolishing the battery returned nothing.
    EXPECT_EQ(report["credit"], 30000 - 300 - 300);
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["resources"].size(), 14u);
    // 25 tools for the solar array, 20 for the battery and 54.5 for the repair leave 500.5, which
    // a float holds exactly, so plain equality works.
    EXPECT_EQ(report["resources"]["Tools"]["Stored"], 600 - 25 - 20 - 54.5);
    EXPECT_EQ(report["resources"]["Electricity"]["Storage"], 0) << "the battery is gone";
    EXPECT_EQ(report["workers"]["jobs"], 0);
    EXPECT_TRUE(report["kpi"].contains("Happiness"));

    EXPECT_TRUE(data.Buildings[0].ID.empty());
    EXPECT_EQ(data.Buildings[5].ID, "SOLARARRAY");
    EXPECT_EQ(data.Buildings[5].State, S::STARTED);
    EXPECT_EQ(data.Buildings[230].Maintenance, 100.0f);
    // Neither the successful nor the refused placings may leave the game in a grid mode.
    EXPECT_EQ(play.game.currentGridMode, Enums::GridMode::NONE);
}

TEST_F(Script, ACostNotMetIsRefusedWithTheGamesOwnText) {
    play.StartUp(false);
    // A solar array needs 75 concrete. The update on the next line is needed because the cost
    // check reads the totals.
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
    // Frames add up across runs and a game second passes on frames 1, 31 and 61. These 30 frames
    // plus 15 for half a second reach frame 46, so the time is 2; the next half second reaches 61
    // and makes it 3.
    EXPECT_EQ(Run("frames 30\nwait 0.5\n"), 0);
    EXPECT_EQ(SaveData::Instance().Time.TotalSeconds(), 2.0f);
    EXPECT_EQ(Run("wait 0.5\n"), 0);
    EXPECT_EQ(SaveData::Instance().Time.TotalSeconds(), 3.0f);
    // Steps are whole game seconds and do not go through the frame count.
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
        // The stream is shared by all the cases, so it is emptied to hold only the message of this
        // one.
        err.str("");
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_EQ(err.str(), message) << script;
    }
}

// A report figure: written so that it reads back to the same 32-bit float.
float F(const nlohmann::json& figure) { return static_cast<float>(figure.get<double>()); }

// The report's members, by the names a reader of the line relies on, and the colony exactly as
// a save file holds it.
TEST_F(Script, TheReportCarriesTheFiguresAndTheWholeColony) {
    play.StartUp(false);
    SaveData& data = SaveData::Instance();
    // Sets the total play time to 120 seconds while the scene clock starts at 0, so that the two
    // times in the report cannot be confused.
    data.Time.minutes = 2;  // a colony loaded with two minutes of play behind it
    data.credit = 1234.5f;
    ASSERT_EQ(Run("construct SOLARARRAY 0\nwait 3\nreport\n"), 0) << err.str();
    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 2u);
    const std::string& line = lines[1];
    const auto report = nlohmann::json::parse(line);

    EXPECT_EQ(report["time"], 120 + 3);
    EXPECT_EQ(report["scene_time"], 3) << "the scene clock starts at every entry";
    EXPECT_EQ(report["credit"], 1234.5 - 300);
    EXPECT_EQ(report["level"], data.Xp.Level);
    EXPECT_EQ(report["xp"], data.Xp.Value);

    const char* figures[] = {"Stored", "Storage", "Consumption", "Production", "ConsumptionCapacity",
                             "ProductionCapacity"};
    ASSERT_EQ(report["resources"].size(), Resources::List().size());
    for (const Resource& r : Resources::List()) {
        SCOPED_TRACE(Enums::Name(r.Type));
        const auto& record = report["resources"].at(Enums::Name(r.Type));
        // Together with the lookups below, the equal size proves that the record holds these
        // figures and no others.
        ASSERT_EQ(record.size(), std::size(figures));
        for (const char* figure : figures) EXPECT_TRUE(record.contains(figure)) << figure;
        // F narrows the parsed double back to a float, which allows an exact comparison with the
        // live value.
        EXPECT_EQ(F(record["Stored"]), r.Stored);
        EXPECT_EQ(F(record["Storage"]), r.Storage());
        EXPECT_EQ(F(record["Consumption"]), r.Consumption);
        EXPECT_EQ(F(record["Production"]), r.Production);
        EXPECT_EQ(F(record["ConsumptionCapacity"]), r.ConsumptionCapacity);
        EXPECT_EQ(F(record["ProductionCapacity"]), r.ProductionCapacity);
    }
    // Shows that the colony really has running figures, as a report full of zeros could match an
    // idle one.
    EXPECT_NE(F(report["resources"]["Electricity"]["ConsumptionCapacity"]), 0.0f);
    EXPECT_EQ(report["workers"].size(), 2u);
    EXPECT_EQ(F(report["workers"]["busy"]), Resources::WorkersBusy);
    EXPECT_EQ(F(report["workers"]["jobs"]), Resources::JobsTotal);
    const std::pair<const char*, float> kpis[] = {
        {"Happiness", KPI::Happiness}, {"Water", KPI::Water},       {"Oxygen", KPI::Oxygen}, {"Food", KPI::Food},
        {"CarbonDioxide", KPI::CarbonDioxide}, {"Education", KPI::Education}, {"Health", KPI::Health},
    };
    EXPECT_EQ(report["kpi"].size(), std::size(kpis));
    for (const auto& [name, value] : kpis) EXPECT_EQ(F(report["kpi"].at(name)), value) << name;

    // The last member is the save file's own text, character for character.
    const std::string state = ",\"state\":" + SaveJson::Encode(data) + "}";
    ASSERT_GE(line.size(), state.size());
    // Compared as text because parsed JSON would hide differences in number format or member
    // order.
    EXPECT_EQ(line.substr(line.size() - state.size()), state);
    EXPECT_EQ(report["state"]["Buildings"][0]["ID"], "SOLARARRAY");
}

// The objectives menu's claim button: refused while the set is open, and calm past the last set.
TEST_F(Script, ClaimPaysACompleteSetAndSaysWhyItIsRefused) {
    // Connects the game loop's objective check to the real one before play starts, so the states
    // are worked out while the script waits.
    LoopSeams::CheckObjectives = [] { ObjectiveCheck::CheckObjectives(); };
    play.StartUp(false);
    SaveData& data = SaveData::Instance();
    // The next line reads the collection, so the test has to end here if none was loaded.
    ASSERT_TRUE(Objectives::Collection());
    const int last = static_cast<int>(Objectives::Collection()->sets.size()) - 1;

    // One objective is open, so the claim must be refused and name 3 of 4.
    data.objectiveStates = {1, 0, 1, 1};
    data.msgIndex = 8;
    ASSERT_EQ(Run("claim\n"), 0);
    data.objectiveStates = {1, 1, 1, 1};
    // The first claim pays and moves on to set 1, whose objectives start out open, so the second
    // is refused and nothing is paid twice.
    ASSERT_EQ(Run("claim\nclaim\n"), 0);
    EXPECT_EQ(data.objectiveSet, 1);
    // Set 0 pays 300 * (0 + 1) + 500 = 800 credits.
    EXPECT_EQ(data.credit, 30000 + 800);

    // The last set the file holds.
    data.objectiveSet = last;
    data.objectiveStates = {1, 1, 1, 1};
    const float credit = data.credit;
    // The wait lets the objective check run with the set index one past the last, where there is
    // no set to read. The claim after it must be refused and the credit stay as it is.
    ASSERT_EQ(Run("claim\nwait 10\nclaim\nreport\n"), 0) << err.str();
    EXPECT_EQ(data.objectiveSet, last + 1);
    EXPECT_EQ(data.credit, credit + 300.0f * static_cast<float>(last + 1) + 500.0f);
    EXPECT_EQ(data.objectiveStates, (std::array<int, 4>{0, 0, 0, 0})) << "nothing past the data is met";

    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 6u) << out.str();
    EXPECT_EQ(lines[0], "claim: refused: 3 of 4 objectives of set 0 are complete");
    EXPECT_EQ(lines[1], "claim: set 0 claimed for 800 credits");
    EXPECT_EQ(lines[2], "claim: refused: 0 of 4 objectives of set 1 are complete");
    EXPECT_EQ(lines[3], "claim: set " + std::to_string(last) + " claimed for " +
                            std::to_string(300 * (last + 1) + 500) + " credits");
    EXPECT_EQ(lines[4], "claim: refused: there is no objective set " + std::to_string(last + 1) +
                            ", every set is claimed");
    // The saved state keeps the index past the end, so a save made after the last claim holds a
    // set number that has no entry in the file.
    EXPECT_EQ(nlohmann::json::parse(lines[5])["state"]["objectiveSet"], last + 1);
}
