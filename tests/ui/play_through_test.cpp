// A new colony played by its script from the first walkthrough message to level 3 and past the
// third objective set, as a player would: a regression test of the early game's balance.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "persist/format.h"
#include "persist/labels.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"

namespace {

class PlayThrough : public ColonySceneTest {
protected:
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(PlayThrough, ANewColonyReachesLevelThreeThroughTheWalkthroughAndThreeObjectiveSets) {
    const std::string path = REGOLITH_TEST_DATA "/play_to_level3.txt";
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    session.resetGame = true;  // as --reset starts it
    Start();
    const SaveData& data = Data();
    ASSERT_EQ(data.msgIndex, 0);
    ASSERT_EQ(data.objectiveSet, 0);

    ASSERT_EQ(Script(text), 0) << err.str();
    EXPECT_EQ(out.str().find("refused"), std::string::npos) << out.str();

    // Every walkthrough message was shown, in order, each read once it had typed out.
    std::vector<std::string> boxes, expected, claims;
    for (const auto& line : OutLines()) {
        if (line.rfind("claim: ", 0) == 0) {
            claims.push_back(line);
        } else if (!line.empty() && line.rfind("choose ", 0) != 0 && line.front() != '{') {
            boxes.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
    }
    for (int step = 0; step <= 7; ++step) expected.push_back(Labels::Get("S0-" + std::to_string(step)));
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(claims, (std::vector<std::string>{"claim: set 0 claimed for 800 credits",
                                                "claim: set 1 claimed for 1100 credits",
                                                "claim: set 2 claimed for 1400 credits"}));

    EXPECT_GE(data.msgIndex, 8) << "the walkthrough is over";
    EXPECT_GE(data.objectiveSet, 3);
    EXPECT_GE(data.Xp.Level, 3);
    EXPECT_GE(data.credit, 0.0f) << "the play never ran into debt";
    // Every building placed by taps stands and runs (or waits for room or stock).
    const std::pair<const char*, int> built[] = {{"SOLARARRAY", 3},     {"BATTERY", 1},        {"WORKERHAB", 2},
                                                 {"SERVER", 2},         {"MINERALMINER", 1},   {"MINERALSTORAGE", 1},
                                                 {"CONCRETEFACTORY", 2}};
    for (const auto& [id, count] : built) EXPECT_EQ(data.BuildingAvailableCount(id), count) << id;

    // The report at the end carries the same colony.
    const auto lines = OutLines();
    ASSERT_FALSE(lines.empty());
    const auto report = nlohmann::json::parse(lines.back());
    EXPECT_EQ(report["level"], data.Xp.Level);
    EXPECT_EQ(report["state"]["objectiveSet"], data.objectiveSet);

    const int seconds = static_cast<int>(data.Time.TotalSeconds());
    const std::string credits = Format::Number(data.credit, "0");
    RecordProperty("play_time_seconds", seconds);
    RecordProperty("credits_left", credits);
    RecordProperty("level", data.Xp.Level);
    std::printf("play to level 3: play time %d s, credits left %s, level %d\n", seconds, credits.c_str(),
                data.Xp.Level);
}

}  // namespace
