// What `regolith --headless --seconds N` does on a new colony: the start-up, N steps with their
// autosaves and cuts, the save-and-exit into three rotating files, and the summary line.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "persist/format.h"
#include "persist/save_fixture.h"
#include "progress/experience.h"
#include "progress/objective_check.h"
#include "sim/headless_play.h"

namespace {

class HeadlessRun : public SaveFileTest {
protected:
    void SetUp() override {
        SaveFileTest::SetUp();
        LoopSeams::LoadGame = [](bool reset) { SaveDataManager::LoadGame(reset); };
        LoopSeams::SaveGame = [] { SaveDataManager::SaveGame(); };
        LoopSeams::UpdateSpaceships = [] { SaveData::Instance().UpdateSpaceships(); };
        LoopSeams::CheckObjectives = [] { ObjectiveCheck::CheckObjectives(); };
        LoopSeams::PourExperience = [] { Experience::PourFrame(); };
    }
    // One run of that many seconds, as the command line does it; answers the summary.
    static std::string Play(long long seconds, bool reset) {
        HeadlessPlay play;
        play.StartUp(reset);
        play.RunSteps(seconds);
        play.SaveAndExit();
        return play.Summary();
    }
    std::unique_ptr<SaveData> Read(const std::string& name) const {
        std::string error;
        auto data = SaveJson::Decode(Slurp(dir / name), &error);
        EXPECT_TRUE(data) << name << ": " << error;
        return data;
    }
    long long Count(const std::string& line) const { return std::count(logs.begin(), logs.end(), line); }
};

TEST_F(HeadlessRun, TwentyMinutesOnANewColonySaveThreeGenerationsAndSummarise) {
    const std::string summary = Play(1200, true);
    const SaveData& colony = SaveData::Instance();

    EXPECT_EQ(Names(), (std::vector<std::string>{"Settings.json", "save0.dat", "save1.bak", "save2.bak"}));
    EXPECT_EQ(Count(Info("GAME_SAVED")), 20 + 1) << "one autosave a minute and the exit";
    const auto exit = Read("save0.dat"), minute20 = Read("save1.bak"), minute19 = Read("save2.bak");
    ASSERT_TRUE(exit && minute20 && minute19);
    EXPECT_EQ(Slurp(dir / "save0.dat"), SaveJson::Encode(colony));
    EXPECT_EQ(exit->Time.TotalSeconds(), 1200.0f);
    EXPECT_EQ(minute20->Time.TotalSeconds(), 1200.0f);
    EXPECT_EQ(minute19->Time.TotalSeconds(), 1140.0f);
    // At the fifth minute the autosave is written before the shareholders take their cut.
    EXPECT_EQ(minute20->credit - exit->credit, 250.0f * static_cast<float>(colony.Xp.Level) + 1000.0f);

    const std::regex form(R"(play time 00:20:00, credit (-?\d+), level (\d+), buildings: (\d+) started, (\d+) paused, (\d+) stopped, (\d+) constructing)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(summary, m, form)) << summary;
    EXPECT_EQ(m[1].str(), Format::Number(colony.credit, "0"));
    EXPECT_EQ(std::stoi(m[2].str()), colony.Xp.Level);
    EXPECT_EQ(std::stoi(m[3]) + std::stoi(m[4]) + std::stoi(m[5]) + std::stoi(m[6]), 3) << "a new colony's three";

    // The next run goes on from the exit save.
    SaveData::Reset();
    const std::string again = Play(60, false);
    EXPECT_EQ(again.rfind("play time 00:21:00, ", 0), 0u) << again;
    EXPECT_EQ(Read("save1.bak")->Time.TotalSeconds(), 1260.0f) << "the autosave of the first minute";
    EXPECT_EQ(Read("save2.bak")->Time.TotalSeconds(), 1200.0f);
}

}  // namespace
