// Saves handed to the writer thread: whatever reads or deletes the files right after sees the
// save done, its log lines keep their place among the others, and a write that fails is told as
// a failure, to the log and to the player.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/game_manager.h"
#include "game/save_fixture.h"
#include "persist/labels.h"
#include "support/file_size_limit.h"
#include "support/recording_hud.h"

namespace {

class BackgroundSaveTest : public SaveFileTest {
protected:
    bool Has(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }
};

TEST_F(BackgroundSaveTest, WhatReadsOrDeletesTheFilesRightAfterSeesTheSaveDone) {
    const struct {
        const char* name;
        std::function<void()> check;
    } readers[] = {
        {"loading the newest save",
         [this] {
             const auto loaded = SaveDataManager::LoadGame(false);
             ASSERT_TRUE(loaded);
             EXPECT_EQ(loaded->credit, 7.0f);
         }},
        {"loading one file",
         [this] {
             const auto older = SaveDataManager::Load("save1.bak");
             const auto newest = SaveDataManager::Load("save0.dat");
             ASSERT_TRUE(older && newest);
             EXPECT_EQ(older->credit, 6.0f);
             EXPECT_EQ(newest->credit, 7.0f);
         }},
        {"a reset",
         [this] {
             EXPECT_FALSE(SaveDataManager::LoadGame(true));
             EXPECT_EQ(Names(), std::vector<std::string>{}) << "the reset deletes the save it waited for";
         }},
        {"asking how it went",
         [this] {
             EXPECT_FALSE(saves.LastFailure());
             EXPECT_FALSE(saves.Writing());
             EXPECT_TRUE(Slurp(dir / "save0.dat") == SaveChecksum::Seal(SaveJson::Encode(colony.data)));
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        std::filesystem::remove_all(dir);
        Restart();
        SaveCredit(6.0f);
        colony.data.credit = 7.0f;
        saves.SaveGameInBackground(colony.data);
        reader.check();
    }
}

// Lines logged while a save is being written come after that save's own lines, as they did when
// the save was written in place.
TEST_F(BackgroundSaveTest, TheSavesLinesComeBeforeTheNextLine) {
    SaveCredit(1.0f);
    logs.clear();
    colony.data.credit = 2.0f;
    saves.SaveGameInBackground(colony.data);
    Logger::Info("the next line");
    const std::vector<std::string> want = {Info("Helper.WriteDataFile.FILE_WRITE_OK save0.dat"), Info("GAME_SAVED"),
                                           Info("the next line")};
    EXPECT_EQ(logs, want);
}

// The loop's autosave is written behind the play; a write that fails is logged, kept for the exit
// status and warned of, never taken for a save.
TEST_F(BackgroundSaveTest, AFailedAutosaveIsToldAsAFailure) {
    struct Cause {
        const char* name;
        std::function<void()> make;  // makes the next writes fail
        std::function<void()> undo;
        int code;
        const char* label;
        const char* logged;
    };
    std::unique_ptr<FileSizeLimit> limit;
    const std::filesystem::path folderAsFile = dir / "not-a-folder";
    const Cause causes[] = {
        {"past a file-size limit", [&] { limit = std::make_unique<FileSizeLimit>(4096); }, [&] { limit.reset(); }, EFBIG,
         "MSG_SAVE_FAILED_TOO_LARGE", "SaveDataManager.SaveGame: cannot write save0.dat: File too large"},
        {"in a read-only folder",
         [&] { std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec); },
         [&] { std::filesystem::permissions(dir, std::filesystem::perms::owner_all); }, EACCES, "MSG_SAVE_FAILED_NO_ACCESS",
         "SaveDataManager.SaveGame: cannot create a temporary file for save0.dat: Permission denied"},
        {"in a folder that is a file",
         [&] {
             std::ofstream(folderAsFile) << "x";
             Helper::SetDataDir(folderAsFile);
         },
         [&] { Helper::SetDataDir(dir); }, 0, "MSG_SAVE_FAILED", nullptr},
    };
    for (const auto& cause : causes) {
        // Root writes into a read-only folder.
        if (cause.code == EACCES && ::geteuid() == 0) continue;
        SCOPED_TRACE(cause.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Restart();
        RecordingHud hud{colony};
        GameManager game(colony, &saves);
        game.Start();
        for (int s = 0; s < 60; ++s) game.Step();
        game.FinishSaving();
        ASSERT_FALSE(saves.LastFailure());
        cause.make();
        logs.clear();
        for (int s = 0; s < 60; ++s) game.Step();
        game.FinishSaving();
        ASSERT_TRUE(saves.LastFailure());
        if (cause.code) {
            EXPECT_EQ(saves.LastFailure()->code, cause.code);
        }
        EXPECT_FALSE(Has(Info("GAME_SAVED")));
        if (cause.logged) {
            EXPECT_TRUE(Has(Error(cause.logged))) << ::testing::PrintToString(logs);
        }
        ASSERT_FALSE(hud.calls.empty());
        EXPECT_EQ(hud.calls.back(), "alert:" + Labels::Get(cause.label));
        cause.undo();
        EXPECT_EQ(SaveJson::Decode(Slurp(dir / "save0.dat"))->Time.TotalSeconds(), 60.0f) << "the minute before stays";
    }
}

// A child forked while the parent's save is being written has no thread of the parent's: its own
// saves start a writer of their own instead of waiting for one that is not there.
TEST_F(BackgroundSaveTest, AForkedChildSavesWithAWriterOfItsOwn) {
    colony.data.credit = 1.0f;
    saves.SaveGameInBackground(colony.data);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);  // a child that waits for the parent's writer dies instead of hanging the test
        Helper::SetDataDir(dir / "child");
        colony.data.credit = 2.0f;
        const bool saved = saves.SaveGame(colony.data);
        const auto loaded = SaveDataManager::Load("save0.dat");
        ::_exit(saved && loaded && loaded->credit == 2.0f ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_FALSE(saves.LastFailure());
    const auto loaded = SaveDataManager::LoadGame(false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->credit, 1.0f);
}

}  // namespace
