// The colony's history: a sample a minute of scene play with the figures the screen shows, the
// last day of them, kept in the save file; a damaged history costs only itself.

#include <gtest/gtest.h>

#include "game/game_manager.h"
#include "game/save_fixture.h"
#include "persist/format.h"
#include "persist/helper.h"

using nlohmann::json;
using R = Enums::Resource;
using Figure = History::Figure;

namespace {

// Adds the two halves of a comparison to the save fixture: one Shown() formats the live colony,
// the other a stored sample, both into a list of strings in the same order. Equal lists mean the
// history kept each figure precisely enough to show it again. PlayMinutes() fills a history
// without running the game loop.
class HistoryTest : public SaveFileTest {
protected:
    // Every figure of the sample as the HUD and the resources menu write it.
    static std::vector<std::string> Shown(const SaveData& data, const Resources& resources, const KPI& kpi) {
        std::vector<std::string> shown = {Format::Number(data.credit, "#,#"),
                                          Helper::FloatToString(resources.WorkersBusy, "0"),
                                          Helper::FloatToString(resources.Workers(), "0")};
        for (float v : {kpi.Happiness, kpi.Water, kpi.Oxygen, kpi.Food, kpi.CarbonDioxide, kpi.Education, kpi.Health})
            shown.push_back(Helper::FloatToString(v, "0"));
        // Three strings per resource, stored, production, consumption; the other overload relies
        // on this order to pick its formats.
        for (R type : History::kResources) {
            const Resource& r = resources.Get(type);
            shown.push_back(Helper::FloatToString(r.Stored, "0.0"));
            shown.push_back(Helper::FloatToString(r.Production, kSigned));
            shown.push_back(Helper::FloatToString(r.Consumption, kSigned));
        }
        return shown;
    }
    // Reads sample i back by series number, where 0 is the oldest sample. Credit needs its own
    // format, the rest of the colony's series are whole numbers, and the resources' series follow
    // from kColonySeries on.
    static std::vector<std::string> Shown(const History& history, int i) {
        std::vector<std::string> shown = {Format::Number(history.Value(History::Credit, i), "#,#")};
        for (int s = History::WorkersBusy; s < History::kColonySeries; ++s)
            shown.push_back(Helper::FloatToString(history.Value(s, i), "0"));
        // The remainder by 3 tells the figure: 0 is the stored amount, written plain, while 1 and
        // 2 are production and consumption, written with a sign.
        for (int s = History::kColonySeries; s < History::kSeries; ++s)
            shown.push_back(Helper::FloatToString(history.Value(s, i), (s - History::kColonySeries) % 3 ? kSigned : "0.0"));
        return shown;
    }
    // The three sections format positive, negative and zero values in turn.
    static constexpr const char* kSigned = "+#.#;-#.#;0.0";

    // Minutes of the scene clock, each with its own credit, so every sample can be told apart.
    void PlayMinutes(int minutes, int firstCredit = 0) {
        for (int m = 0; m < minutes; ++m) {
            // Set before the ticks, so the sample taken as the minute completes carries this
            // credit: PlayMinutes(2, 7) records 7, then 8.
            colony.data.credit = static_cast<float>(firstCredit + m);
            for (int s = 0; s < 60; ++s) colony.sceneTime.Tick();
        }
    }
};

TEST_F(HistoryTest, TheLoopRecordsOneSampleAMinuteWithTheFiguresTheScreenShows) {
    std::filesystem::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", dir / "save0.dat");
    GameManager game(colony, &saves);
    game.LoadColony();
    // LoadColony() leaves the colony in memory when no file can be read, so the level proves that
    // the full colony was loaded.
    ASSERT_EQ(colony.data.Xp.Level, 30);
    game.Start();
    std::vector<std::vector<std::string>> atTheMinute;
    // The hook runs as each minute completes, so it captures the live figures of the very moment
    // the sample should hold.
    colony.sceneTime.autosave = [&] { atTheMinute.push_back(Shown(colony.data, colony.resources, colony.kpi)); };
    for (int step = 1; step <= 180; ++step) {
        game.Step();
        // Integer division: steps 1 to 59 expect no sample, step 60 the first and step 180 the
        // third.
        EXPECT_EQ(colony.data.history.Size(), step / 60) << "step " << step;
    }
    ASSERT_EQ(atTheMinute.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(colony.data.history, i), atTheMinute[static_cast<size_t>(i)]) << i;
    // The colony runs: the figures are not all nought.
    EXPECT_GT(colony.data.history.Value(History::Workers, 2), 0.0f);
    EXPECT_GT(colony.data.history.Value(History::SeriesOf(R::Electricity, Figure::Production), 2), 0.0f);
    EXPECT_LT(colony.data.history.Value(History::SeriesOf(R::Water, Figure::Consumption), 2), 0.0f);
}

TEST_F(HistoryTest, TheRingKeepsTheLastDay) {
    // Credits run from 0 to 1441, two more than fit, so 0 and 1 drop out and index 0 reads 2.
    PlayMinutes(History::kCapacity + 2);
    const History& h = colony.data.history;
    ASSERT_EQ(h.Size(), History::kCapacity);
    EXPECT_EQ(h.Value(History::Credit, 0), 2.0f);
    EXPECT_EQ(h.Value(History::Credit, History::kCapacity - 1), static_cast<float>(History::kCapacity + 1));
    const std::vector<float> hour = h.Last(History::Credit, 60);
    ASSERT_EQ(hour.size(), 60u);
    // The last 60 credits are 1382 to 1441, oldest first.
    EXPECT_EQ(hour.front(), static_cast<float>(History::kCapacity - 58));
    EXPECT_EQ(hour.back(), static_cast<float>(History::kCapacity + 1));
}

TEST_F(HistoryTest, ASaveAndItsReloadKeepTheHistory) {
    PlayMinutes(3, -2);  // credits -2, -1, 0: changes and a run
    PlayMinutes(2, 0);
    ASSERT_TRUE(saves.SaveGame(colony.data));
    const auto tree = SaveJson::ToJson(colony.data);
    EXPECT_EQ(std::prev(tree.end()).key(), "History");
    // The first value is followed by differences, and a difference of 0 is followed by how many
    // more zeros come after it. Credits -2, -1, 0, 0, 1 differ by 1, 1, 0, 1, so the single zero
    // is written as 0, 0.
    EXPECT_EQ(tree["History"]["Credit"], json::parse("[-2,1,1,0,0,1]"));

    auto loaded = SaveDataManager::LoadGame(false);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->history.Size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(loaded->history.At(i), colony.data.history.At(i)) << i;
    EXPECT_EQ(SaveJson::Encode(*loaded), SaveJson::Encode(colony.data));
}

TEST_F(HistoryTest, TheDayBeforeTheLastHourIsSavedEveryFifthMinute) {
    PlayMinutes(History::kCapacity + 2);  // credits 2 to 1441 stay
    const History& h = colony.data.history;
    const auto tree = SaveJson::ToJson(colony.data);
    EXPECT_EQ(tree["History"]["Minutes"], History::kCapacity - 60);
    // 1380 older minutes leave 276 samples, and the last hour adds 60, giving 336. No two
    // neighbouring credits kept are equal, so no run changes the count.
    EXPECT_EQ(tree["History"]["Credit"].size(), static_cast<size_t>((History::kCapacity - 60) / 5 + 60));

    std::string error;
    const auto back = SaveJson::Decode(SaveJson::Encode(colony.data), &error);
    ASSERT_TRUE(back) << error;
    const History& b = back->history;
    ASSERT_EQ(b.Size(), History::kCapacity);
    for (int i = History::kCapacity - 60; i < History::kCapacity; ++i) EXPECT_EQ(b.At(i), h.At(i)) << i;
    // Each older minute reads as the newest of its five.
    for (int i : {0, 3, 4, 5, 1379}) EXPECT_EQ(b.Value(History::Credit, i), h.Value(History::Credit, i / 5 * 5 + 4)) << i;
    // Saving the reloaded history picks the same minutes again, so repeated saves lose nothing
    // further.
    EXPECT_EQ(SaveJson::Encode(*back), SaveJson::Encode(colony.data));
}

TEST_F(HistoryTest, AFullColonysSaveWithADayOfHistoryStaysWithinItsBudget) {
    std::filesystem::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", dir / "save0.dat");
    GameManager game(colony, &saves);
    game.LoadColony();
    game.Start();
    // Without the hook, the 86400 steps below do not trigger an autosave each minute.
    colony.sceneTime.autosave = nullptr;
    for (int step = 0; step < 60 * History::kCapacity; ++step) game.Step();
    ASSERT_EQ(colony.data.history.Size(), History::kCapacity);
    EXPECT_LE(SaveChecksum::Seal(SaveJson::Encode(colony.data)).size(), 150u * 1024u);
}

TEST_F(HistoryTest, AFileWithoutHistoryLoadsWithAnEmptyOne) {
    PlayMinutes(2);
    auto j = json::parse(SaveJson::Encode(colony.data));
    j.erase("History");
    std::string error;
    const auto back = SaveJson::FromJson(j, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->history.Size(), 0);
    EXPECT_EQ(back->credit, colony.data.credit);
}

TEST_F(HistoryTest, ADamagedHistoryIsDroppedWithALogLineAndTheColonyLoads) {
    PlayMinutes(2, 7);
    const std::string text = SaveJson::Encode(colony.data);
    // The intact credits are 7 and 8. The cases cover wrong types, a fraction, a zero without its
    // run length, a negative or overlong run, three samples for two minutes, a number beyond a
    // signed 32-bit integer, and minute counts below zero or above the capacity.
    const struct {
        const char* pointer;
        const char* value;
    } cases[] = {
        {"/History", "\"full\""},
        {"/History/Credit", "{}"},
        {"/History/Credit", "[7, 1.5]"},
        {"/History/Credit", "[7, 0]"},
        {"/History/Credit", "[7, 0, -3]"},
        {"/History/Credit", "[7, 0, 100000]"},
        {"/History/Credit", "[7, 1, 1]"},
        {"/History/Credit", "[4000000000]"},
        {"/History/Minutes", "-1"},
        {"/History/Minutes", "1500"},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each case, so only one damage is present at a time.
        auto j = json::parse(text);
        j[json::json_pointer(c.pointer)] = json::parse(c.value);
        logs.clear();
        std::string error;
        const auto back = SaveJson::FromJson(j, &error);
        ASSERT_TRUE(back) << c.pointer << " " << c.value << ": " << error;
        EXPECT_EQ(back->history.Size(), 0) << c.value;
        EXPECT_EQ(back->credit, colony.data.credit);
        // Must stop the test on failure, since logs[0] is read next.
        ASSERT_EQ(logs.size(), 1u) << c.value;
        EXPECT_NE(logs[0].find("History"), std::string::npos) << logs[0];
    }
}

}  // namespace
