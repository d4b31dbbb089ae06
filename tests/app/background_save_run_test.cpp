// `--headless --seconds` with the saves written on the writer thread leaves the files, the printed
// lines and the log lines that writing every save in place leaves, byte for byte.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/engine_modes.h"
#include "app/options.h"
#include "engine/engine_fixture.h"
#include "game/save_data_manager.h"
#include "persist/helper.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// What one run leaves behind, for comparing two runs. The status starts at -1, so a run that never
// set it cannot pass for the expected 0.
struct Played {
    int status = -1;
    std::string files;  // the three generations, one after the other
    std::string printed;
    std::vector<std::string> log;
};

struct Case {
    const char* name;
    bool fullColony;  // tests/data/full_colony's save, else a new colony (--reset)
    long long seconds;
};
// GoogleTest finds this function by its name and shows the case's name in messages instead of raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BackgroundSaveRun : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    // Play changes process-wide settings, so the writer thread and the data folder are reset
    // before the folder itself is removed.
    void TearDown() override {
        SaveDataManager::SetWriterThread(true);
        ResetProcessState();
        EngineTest::TearDown();
        Helper::Reset();
        fs::remove_all(root_);
    }

    // Plays one headless run from a reset state into an emptied folder of its own. Seed, length
    // and starting colony are the same in both modes, so apart from the folder only the writer
    // thread differs.
    Played Play(bool writerThread) {
        ResetAll();
        ResetProcessState();
        SaveDataManager::SetWriterThread(writerThread);
        const fs::path dir = root_ / (writerThread ? "thread" : "in-place");
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (GetParam().fullColony) fs::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", dir / "save0.dat");
        Helper::SetDataDir(dir);
        Options o;
        o.headless = true;
        o.seed = 5;
        o.reset = !GetParam().fullColony;
        o.seconds = GetParam().seconds;
        Played run;
        {
            LogCapture capture;
            std::ostringstream printed;
            // The old buffer has to be put back before "printed" is destroyed, or std::cout would
            // keep writing to a dead buffer.
            std::streambuf* out = std::cout.rdbuf(printed.rdbuf());
            run.status = RunEngine(o);
            std::cout.rdbuf(out);
            run.printed = printed.str();
            run.log = capture.lines;
        }
        for (const char* name : {"save0.dat", "save1.bak", "save2.bak"}) {
            std::ifstream in(dir / name, std::ios::binary);
            std::ostringstream text;
            // A file that could not be opened adds nothing to the string.
            text << in.rdbuf();
            run.files += text.str();
        }
        return run;
    }

    const fs::path root_ = fs::temp_directory_path() / ("regolith-background-save-" + std::to_string(::getpid()));
};

TEST_P(BackgroundSaveRun, LeavesWhatSavingInPlaceLeaves) {
    const Played inPlace = Play(false);
    const Played thread = Play(true);
    EXPECT_EQ(inPlace.status, 0);
    EXPECT_EQ(thread.status, 0);
    // The division rounds down: 1000 / 60 + 1 = 17 saves for the new colony, 600 / 60 + 1 = 11 for
    // the full one.
    const long long saves = GetParam().seconds / 60 + 1;  // the autosaves and the closing one
    EXPECT_EQ(std::count(thread.log.begin(), thread.log.end(), "[VORPEL] <color=green>Info: </color>GAME_SAVED"), saves);
    EXPECT_FALSE(inPlace.files.empty());
    // Compared inside EXPECT_TRUE so that a failure does not print the save data.
    EXPECT_TRUE(thread.files == inPlace.files) << "the three generations differ";
    EXPECT_EQ(thread.printed, inPlace.printed);
    // Equal logs also carry the save count checked above over to the in-place run.
    EXPECT_EQ(thread.log, inPlace.log);
}

INSTANTIATE_TEST_SUITE_P(Colonies, BackgroundSaveRun,
                         ::testing::Values(Case{"NewColony", false, 1000}, Case{"FullColony", true, 600}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
