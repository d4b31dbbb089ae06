// Play through the colony scene headless as the command line runs it: twenty minutes of
// --headless --seconds with its save generations and summary, the report's figures, the
// objectives' claim, and the walkthrough played by its script.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <regex>

#include "persist/format.h"
#include "persist/labels.h"
#include "game/save_data_manager.h"
#include "persist/save_checksum.h"
#include "game/save_json.h"
#include "sim/kpi.h"
#include "progress/objectives.h"
#include "rules/resources.h"
#include "game/headless_play.h"
#include "sim/save_data.h"
#include "support/recording_hud.h"
#include "ui/colony_fixture.h"

using Calls = std::vector<std::string>;

namespace {

class ColonyPlay : public ColonySceneTest {
protected:
    std::string Slurp(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::unique_ptr<SaveData> Read(const std::string& name) const {
        std::string error;
        auto data = SaveJson::Decode(Slurp(name), &error);
        EXPECT_TRUE(data) << name << ": " << error;
        return data;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    long long Saves() const {
        return std::count(logs.lines.begin(), logs.lines.end(), "[VORPEL] <color=green>Info: </color>GAME_SAVED");
    }
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // One run as `regolith --headless --seconds N` makes it, in a process of its own (nothing of
    // the last run in memory); answers the summary.
    std::string PlaySeconds(long long seconds, bool reset) {
        app_.reset();
        engine::SceneManager::Reset();
        session.lastColony.reset();
        session.resetGame = reset;
        Start(false);
        ColonyScene::RunSteps(*app_, seconds);
        app_->Shutdown();
        return HeadlessPlay::Summary(Data());
    }
};

TEST_F(ColonyPlay, TwentyMinutesOnANewColonySaveThreeGenerationsAndSummarise) {
    const std::string summary = PlaySeconds(1200, true);
    const SaveData& played = Data();

    EXPECT_EQ(Names(), (std::vector<std::string>{"Settings.json", "save0.dat", "save1.bak", "save2.bak"}));
    EXPECT_EQ(Saves(), 20 + 1) << "one autosave a minute and the closing";
    const auto exit = Read("save0.dat"), minute20 = Read("save1.bak"), minute19 = Read("save2.bak");
    ASSERT_TRUE(exit && minute20 && minute19);
    EXPECT_EQ(Slurp("save0.dat"), SaveChecksum::Seal(SaveJson::Encode(played)));
    EXPECT_EQ(exit->Time.TotalSeconds(), 1200.0f);
    EXPECT_EQ(minute20->Time.TotalSeconds(), 1200.0f);
    EXPECT_EQ(minute19->Time.TotalSeconds(), 1140.0f);
    // At the fifth minute the autosave is written before the shareholders take their cut.
    EXPECT_EQ(minute20->credit - exit->credit, 250.0f * static_cast<float>(played.Xp.Level) + 1000.0f);

    const std::regex form(
        R"(play time 00:20:00, credit (-?\d+), level (\d+), buildings: (\d+) started, (\d+) paused, (\d+) stopped, (\d+) constructing)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(summary, m, form)) << summary;
    EXPECT_EQ(m[1].str(), Format::Number(played.credit, "0"));
    EXPECT_EQ(std::stoi(m[2].str()), played.Xp.Level);
    EXPECT_EQ(std::stoi(m[3]) + std::stoi(m[4]) + std::stoi(m[5]) + std::stoi(m[6]), 3) << "a new colony's three";

    // The next run goes on from the closing save.
    const std::string again = PlaySeconds(60, false);
    EXPECT_EQ(again.rfind("play time 00:21:00, ", 0), 0u) << again;
    EXPECT_EQ(Read("save1.bak")->Time.TotalSeconds(), 1260.0f) << "the autosave of the first minute";
    EXPECT_EQ(Read("save2.bak")->Time.TotalSeconds(), 1200.0f);
}

// A report figure: written so that it reads back to the same 32-bit float.
float F(const nlohmann::json& figure) { return static_cast<float>(figure.get<double>()); }

// The report's members, by the names a reader of the line relies on, and the colony exactly as
// a save file holds it.
TEST_F(ColonyPlay, TheReportCarriesTheFiguresAndTheWholeColony) {
    Start();
    SaveData& data = Data();
    data.Time.minutes = 2;  // a colony loaded with two minutes of play behind it
    data.credit = 1234.5f;
    ASSERT_EQ(Script("construct SOLARARRAY 0\nwait 3\nreport\n"), 0) << err.str();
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
    const Resources& resources = TheColony().resources;
    ASSERT_EQ(report["resources"].size(), resources.List().size());
    for (const Resource& r : resources.List()) {
        SCOPED_TRACE(Enums::Name(r.Type));
        const auto& record = report["resources"].at(Enums::Name(r.Type));
        ASSERT_EQ(record.size(), std::size(figures));
        EXPECT_EQ(F(record["Stored"]), r.Stored);
        EXPECT_EQ(F(record["Storage"]), r.Storage());
        EXPECT_EQ(F(record["Consumption"]), r.Consumption);
        EXPECT_EQ(F(record["Production"]), r.Production);
        EXPECT_EQ(F(record["ConsumptionCapacity"]), r.ConsumptionCapacity);
        EXPECT_EQ(F(record["ProductionCapacity"]), r.ProductionCapacity);
    }
    EXPECT_NE(F(report["resources"]["Electricity"]["ConsumptionCapacity"]), 0.0f);
    EXPECT_EQ(F(report["workers"]["busy"]), resources.WorkersBusy);
    EXPECT_EQ(F(report["workers"]["jobs"]), resources.JobsTotal);
    const KPI& kpi = TheColony().kpi;
    const std::pair<const char*, float> kpis[] = {
        {"Happiness", kpi.Happiness}, {"Water", kpi.Water},       {"Oxygen", kpi.Oxygen}, {"Food", kpi.Food},
        {"CarbonDioxide", kpi.CarbonDioxide}, {"Education", kpi.Education}, {"Health", kpi.Health},
    };
    EXPECT_EQ(report["kpi"].size(), std::size(kpis));
    for (const auto& [name, value] : kpis) EXPECT_EQ(F(report["kpi"].at(name)), value) << name;

    // The last member is the save file's own text, character for character.
    const std::string state = ",\"state\":" + SaveJson::Encode(data) + "}";
    ASSERT_GE(line.size(), state.size());
    EXPECT_EQ(line.substr(line.size() - state.size()), state);
    EXPECT_EQ(report["state"]["Buildings"][0]["ID"], "SOLARARRAY");
}

// The objectives menu's claim button: refused while the set is open, and calm past the last set.
TEST_F(ColonyPlay, ClaimPaysACompleteSetAndSaysWhyItIsRefused) {
    Start();
    SaveData& data = Data();
    ASSERT_TRUE(Objectives::Collection());
    const int last = static_cast<int>(Objectives::Collection()->sets.size()) - 1;

    data.objectiveStates = {1, 0, 1, 1};
    data.msgIndex = 8;
    ASSERT_EQ(Script("claim\n"), 0) << err.str();
    data.objectiveStates = {1, 1, 1, 1};
    ASSERT_EQ(Script("claim\nclaim\n"), 0) << err.str();
    EXPECT_EQ(data.objectiveSet, 1);
    EXPECT_EQ(data.credit, 30000 + 800);

    data.objectiveSet = last;  // the last set the file holds
    data.objectiveStates = {1, 1, 1, 1};
    const float credit = data.credit;
    ASSERT_EQ(Script("claim\nwait 10\nclaim\n"), 0) << err.str();
    EXPECT_EQ(data.objectiveSet, last + 1);
    EXPECT_EQ(data.credit, credit + 300.0f * static_cast<float>(last + 1) + 500.0f);
    EXPECT_EQ(data.objectiveStates, (std::array<int, 4>{0, 0, 0, 0})) << "nothing past the data is met";

    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 5u) << out.str();
    EXPECT_EQ(lines[0], "claim: refused: 3 of 4 objectives of set 0 are complete");
    EXPECT_EQ(lines[1], "claim: set 0 claimed for 800 credits");
    EXPECT_EQ(lines[2], "claim: refused: 0 of 4 objectives of set 1 are complete");
    EXPECT_EQ(lines[3], "claim: set " + std::to_string(last) + " claimed for " +
                            std::to_string(300 * (last + 1) + 500) + " credits");
    EXPECT_EQ(lines[4], "claim: refused: there is no objective set " + std::to_string(last + 1) +
                            ", every set is claimed");
}

// A new colony's walkthrough played by the script that builds what its messages ask for.
TEST_F(ColonyPlay, BuildingWhatTheWalkthroughAsksForLeadsToTheTradeShip) {
    const std::string path = REGOLITH_TEST_DATA "/walkthrough_to_trade_ship.txt";
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Start();
    const SaveData& data = Data();
    ASSERT_EQ(data.msgIndex, 0);

    ASSERT_EQ(Script(text), 0) << err.str();
    EXPECT_EQ(out.str().find("refused"), std::string::npos) << out.str();
    // Each message box, read once it has typed out, is the next walkthrough message.
    Calls boxes, expected;
    for (const auto& line : OutLines())
        if (line.rfind("under construction") == std::string::npos && line.front() != '{')
            boxes.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    for (int step = 0; step <= 5; ++step) expected.push_back(Labels::Get("S0-" + std::to_string(step)));
    EXPECT_EQ(boxes, expected);
    // The last step points at the trade ship.
    const auto* arrow = colony->Find("imgArrow2");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->activeInHierarchy());
    EXPECT_EQ(data.msgIndex, 6) << "waiting for the workers bought from the trade ship";
    EXPECT_EQ(data.objectiveStates, (std::array<int, 4>{1, 1, 1, 0}));
    for (const char* id : {"SOLARARRAY", "BATTERY", "WORKERHAB"}) EXPECT_EQ(data.BuildingAvailableCount(id), 1) << id;
}

}  // namespace
