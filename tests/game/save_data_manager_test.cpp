#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "game/save_fixture.h"
#include "game/game_manager.h"
#include "support/file_size_limit.h"
#include "support/recording_hud.h"

namespace {

// Writes text with its first `from` replaced by `to`.
void Replace(const std::filesystem::path& path, std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::trunc) << text;
}

class SaveDataManagerTest : public SaveFileTest {
protected:
    bool Has(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }
    bool StartsWith(const std::string& start) const {
        return std::any_of(logs.begin(), logs.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
};

TEST_F(SaveDataManagerTest, EachSaveRotatesTheOlderGenerations) {
    const std::string a = SaveCredit(1.0f);
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
    EXPECT_EQ(Slurp(dir / "save0.dat"), a);
    const std::string b = SaveCredit(2.0f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"save0.dat", "save1.bak"}));
    EXPECT_EQ(Slurp(dir / "save1.bak"), a);
    const std::string c = SaveCredit(3.0f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"save0.dat", "save1.bak", "save2.bak"}));
    EXPECT_EQ(Slurp(dir / "save0.dat"), c);
    EXPECT_EQ(Slurp(dir / "save1.bak"), b);
    EXPECT_EQ(Slurp(dir / "save2.bak"), a);
    EXPECT_EQ(logs.back(), Info("GAME_SAVED"));
    EXPECT_EQ(logs[logs.size() - 2], Info("Helper.WriteDataFile.FILE_WRITE_OK save0.dat"));
    EXPECT_EQ(LoadedCredit(), 3.0f);
}

int afterWrites = 0;

// The older generations move down as they are, by renames: a save writes one file, and the
// browser's copy to lasting storage follows once per save.
TEST_F(SaveDataManagerTest, ASaveWritesOneFileAndMovesTheOlderGenerationsDown) {
    const auto inode = [&](const char* name) {
        struct stat st {};
        EXPECT_EQ(::stat((dir / name).c_str(), &st), 0) << name;
        return st.st_ino;
    };
    SaveCredit(1.0f);
    SaveCredit(2.0f);
    const std::string c = SaveCredit(3.0f);
    afterWrites = 0;
    Helper::SetAfterWrite([] { ++afterWrites; });
    for (float credit : {4.0f, 5.0f}) {
        const auto was0 = inode("save0.dat"), was1 = inode("save1.bak");
        SaveCredit(credit);
        EXPECT_EQ(inode("save1.bak"), was0) << "after saving " << credit;
        EXPECT_EQ(inode("save2.bak"), was1) << "after saving " << credit;
        EXPECT_NE(inode("save0.dat"), was0);
    }
    Helper::SetAfterWrite(nullptr);
    EXPECT_EQ(afterWrites, 2);
    EXPECT_EQ(Slurp(dir / "save2.bak"), c);
    EXPECT_EQ(Names(), (std::vector<std::string>{"save0.dat", "save1.bak", "save2.bak"}));
}

// What cannot move as it is is written afresh, as every generation was before they moved: one
// read through a link (the link's own file stays as it is), and one going to an earlier slot past
// two that cannot be read (its own slot keeps it).
TEST_F(SaveDataManagerTest, AGenerationThatCannotMoveAsItIsIsWrittenAfresh) {
    const std::filesystem::path outside = dir.string() + "-outside";
    const std::string a = SaveCredit(1.0f);
    std::filesystem::rename(dir / "save0.dat", outside);
    std::filesystem::create_symlink(outside, dir / "save0.dat");
    SaveCredit(2.0f);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "save1.bak")));
    EXPECT_EQ(Slurp(dir / "save1.bak"), a);
    EXPECT_EQ(Slurp(outside), a);
    std::filesystem::remove(outside);

    std::filesystem::remove_all(dir);
    Restart();
    const std::string oldest = SaveCredit(1.0f);
    SaveCredit(2.0f);
    SaveCredit(3.0f);
    for (const char* name : {"save0.dat", "save1.bak"}) {
        std::filesystem::remove(dir / name);
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
    }
    const std::string newest = SaveCredit(4.0f);
    EXPECT_EQ(Slurp(dir / "save0.dat"), newest);
    EXPECT_EQ(Slurp(dir / "save1.bak"), oldest);
    EXPECT_EQ(Slurp(dir / "save2.bak"), oldest);
}

// A child process saves one colony after another and is killed at a moment that differs from run
// to run, wherever its save then is. The newest readable generation left is always the last save
// it finished or the one it was making, and the ones behind it are the saves before, in order.
// The child's saves are written by its writer thread: waited for one by one, or handed over in
// the background as the autosave does, each counted finished once the next one is about to be handed.
TEST_F(SaveDataManagerTest, AKillAtAnyMomentOfASaveLosesNoFinishedSave) {
    std::mt19937 draw(20261225);
    for (int run = 0; run < 240; ++run) {
        const bool background = run >= 120;
        SCOPED_TRACE("run " + std::to_string(run) + (background ? " in the background" : ""));
        std::filesystem::remove_all(dir);
        Restart();
        const std::string names[] = {"save0.dat", "save1.bak", "save2.bak"};
        if (run % 2) {  // half the runs start on three generations already there
            for (float credit : {1.0f, 2.0f, 3.0f}) SaveCredit(credit);
        }
        const int first = run % 2 ? 4 : 1;
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            for (int n = first; n < first + 100000; ++n) {
                colony.data.credit = static_cast<float>(n);
                if (background) {
                    SaveDataManager::FinishWriting();
                    if (saves.LastFailure()) ::_exit(3);
                    const int before = n - 1;
                    if (n > first && ::write(done[1], &before, sizeof before) != sizeof before) ::_exit(4);
                    saves.SaveGameInBackground(colony.data);
                    continue;
                }
                if (!saves.SaveGame(colony.data)) ::_exit(3);
                if (::write(done[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(done[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(draw)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        int finished = first - 1, n = 0;
        while (::read(done[0], &n, sizeof n) == sizeof n) finished = n;
        ::close(done[0]);

        std::vector<int> have;
        for (const auto& name : names)
            if (const auto loaded = SaveDataManager::Load(name)) have.push_back(static_cast<int>(loaded->credit));
        if (finished == 0 && have.empty()) continue;  // killed in the very first save
        ASSERT_FALSE(have.empty()) << "finished " << finished;
        EXPECT_TRUE(have[0] == finished || have[0] == finished + 1) << "newest " << have[0] << ", finished " << finished;
        for (size_t i = 1; i < have.size(); ++i) EXPECT_LT(have[i], have[i - 1]);
        // A save in the middle of its renames has one slot empty, never two.
        EXPECT_GE(have.size(), std::min<size_t>(static_cast<size_t>(finished), 2u)) << "finished " << finished;
    }
}

// Generations A, B and C, then one slot turned into something that cannot be read: the next save
// still writes the newest colony and keeps every readable older generation the slots can hold.
TEST_F(SaveDataManagerTest, AGenerationThatCannotBeReadIsSkippedAndEverySaveStillWrites) {
    struct Blocker {
        const char* name;
        bool folder;  // nothing can be renamed over a folder: its slot drops out of the rotation
        std::function<void(const std::filesystem::path&)> make;
    };
    const Blocker blockers[] = {
        {"a folder", true, [](const auto& p) { std::filesystem::create_directories(p / "inside"); }},
        {"a FIFO", false, [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to a device", false, [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a file without read permission", false,
         [](const auto& p) {
             std::ofstream(p) << "{}";
             std::filesystem::permissions(p, std::filesystem::perms::none);
         }},
    };
    const std::string names[] = {"save0.dat", "save1.bak", "save2.bak"};
    for (const auto& blocker : blockers) {
        // Root reads a file without read permission: it is no blocker then.
        if (std::string(blocker.name) == "a file without read permission" && ::geteuid() == 0) continue;
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(std::string(blocker.name) + " as " + names[slot]);
            std::filesystem::remove_all(dir);
            Restart();
            SaveCredit(1.0f);
            SaveCredit(2.0f);
            SaveCredit(3.0f);
            std::filesystem::remove(dir / names[slot]);
            blocker.make(dir / names[slot]);
            std::vector<float> want = {3.0f, 2.0f, 1.0f};  // save0 to save2
            want.erase(want.begin() + slot);               // the blocked generation is gone already

            for (float credit : {4.0f, 5.0f}) {
                logs.clear();
                colony.data.credit = credit;
                EXPECT_TRUE(saves.SaveGame(colony.data));
                EXPECT_TRUE(Has(Info("GAME_SAVED")));
                EXPECT_FALSE(saves.LastFailure());
                if (credit == 4.0f) {
                    EXPECT_TRUE(StartsWith(Error("SaveDataManager.SaveGame: skipped " + names[slot])));
                }
                want.insert(want.begin(), credit);
                // What the slots hold, newest first, skipping the blocked one when it stays.
                std::vector<float> have;
                for (const auto& name : names)
                    if (const auto loaded = SaveDataManager::Load(name)) have.push_back(loaded->credit);
                // A folder keeps its slot; anything else is replaced, so that slot holds a generation again.
                const size_t room = blocker.folder ? 2u : 3u;
                const std::vector<float> expected(want.begin(), want.begin() + std::min(room, want.size()));
                EXPECT_EQ(have, expected) << "after saving " << credit;
                EXPECT_EQ(LoadedCredit(), credit);
            }
            EXPECT_EQ(std::filesystem::is_directory(dir / names[slot]), blocker.folder);
        }
    }
}

// A write that fails (here past a file-size limit, as a full disk would) changes no generation and
// leaves no temporary file; the game goes on and the failure says why.
TEST_F(SaveDataManagerTest, AFailingWriteChangesNothingAndIsLogged) {
    const std::string a = SaveCredit(1.0f), b = SaveCredit(2.0f), c = SaveCredit(3.0f);
    logs.clear();
    colony.data.credit = 4.0f;
    {
        FileSizeLimit limit(4096);  // a colony is about 120 KB
        EXPECT_FALSE(saves.SaveGame(colony.data));
    }
    ASSERT_TRUE(saves.LastFailure());
    EXPECT_EQ(saves.LastFailure()->code, EFBIG);
    EXPECT_TRUE(Has(Error("SaveDataManager.SaveGame: cannot write save0.dat: File too large")));
    EXPECT_FALSE(Has(Info("GAME_SAVED")));
    EXPECT_EQ(Names(), (std::vector<std::string>{"save0.dat", "save1.bak", "save2.bak"}));
    EXPECT_EQ(Slurp(dir / "save0.dat"), c);
    EXPECT_EQ(Slurp(dir / "save1.bak"), b);
    EXPECT_EQ(Slurp(dir / "save2.bak"), a);
    EXPECT_EQ(colony.data.credit, 4.0f);  // the game goes on
    EXPECT_TRUE(saves.SaveGame(colony.data));
    EXPECT_FALSE(saves.LastFailure()) << "a save that works clears the failure";
}

TEST_F(SaveDataManagerTest, WithWritesOffASaveWritesNothing) {
    const std::string a = SaveCredit(1.0f);
    logs.clear();
    Helper::SetWritesEnabled(false);
    colony.data.credit = 2.0f;
    EXPECT_TRUE(saves.SaveGame(colony.data));
    EXPECT_FALSE(Has(Info("GAME_SAVED")));
    EXPECT_FALSE(SaveDataManager::LoadGame(true));  // a reset deletes nothing either, yet starts a new colony
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
    EXPECT_EQ(Slurp(dir / "save0.dat"), a);
}

TEST_F(SaveDataManagerTest, LoadingLinksEveryBuildingToTheCatalogueAgain) {
    colony.data.Buildings[100].ID = "SOLARARRAY";
    colony.data.Buildings[101].ID = "NOSUCHBUILDING";
    saves.SaveGame(colony.data);
    logs.clear();
    auto loaded = SaveDataManager::Load("save0.dat");
    EXPECT_TRUE(loaded);
    Colony next{1};
    next.Load(std::move(loaded));
    const SaveData& d = next.data;
    EXPECT_EQ(logs.front(), Info("GAME_LOADED"));
    EXPECT_EQ(d.Buildings[100].Data, BuildingDatas::Get("SOLARARRAY"));
    EXPECT_EQ(d.Buildings[230].Data, BuildingDatas::Get("SERVER"));
    EXPECT_TRUE(d.Buildings[101].Data->ID.empty());
    EXPECT_TRUE(d.Buildings[0].Data->ID.empty());
    EXPECT_TRUE(Has(Error("BuildingData.Get Not found! [NOSUCHBUILDING]"))) << logs.back();
    EXPECT_FALSE(Has(Info("GAME_STARTED_T0")));
}

TEST_F(SaveDataManagerTest, MissingEmptyAndDamagedFilesAnswerFalseAndKeepTheColony) {
    colony.data.credit = 77.0f;
    logs.clear();
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    EXPECT_EQ(logs, std::vector<std::string>{Error("Helper.ReadDataFile.FILE_NOT_FOUND save0.dat")});
    logs.clear();
    Put("save0.dat", "");
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    EXPECT_TRUE(logs.empty());
    Put("save0.dat", "{\"Time\":{\"seconds\":");
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    EXPECT_EQ(logs, std::vector<std::string>{Info("GAME_LOADED")});  // written before parsing
    logs.clear();
    Put("save0.dat", "{\"Buildings\":[]}");
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1], Error("SaveDataManager.Load: save0.dat is not a colony: Spaceship0 is missing"));
    colony.Load(SaveDataManager::Load("save0.dat"));
    EXPECT_EQ(colony.data.credit, 77.0f);
}

TEST_F(SaveDataManagerTest, ResetDeletesEvenValidFilesAndANewColonyStarts) {
    SaveCredit(1.0f);
    SaveCredit(2.0f);
    SaveCredit(3.0f);
    Colony next{1};
    GameManager game(next, &saves);
    game.ResetGame = true;
    game.LoadColony();
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(next.data.credit, 30000.0f);
    EXPECT_EQ(next.data.Buildings[230].ID, "SERVER") << "a new colony";
}

TEST_F(SaveDataManagerTest, NothingReadableLeavesTheColonyInMemory) {
    colony.data.credit = 5.0f;
    Put("save1.bak", "garbage");
    GameManager game(colony, &saves);
    game.LoadColony();
    EXPECT_EQ(colony.data.credit, 5.0f);
    EXPECT_TRUE(Has(Error("Helper.ReadDataFile.FILE_NOT_FOUND save0.dat")));
    EXPECT_TRUE(Has(Error("Helper.ReadDataFile.FILE_NOT_FOUND save2.bak")));
}

// Three generations A, B, C; whatever happens to the newest, the newest intact one loads.
TEST_F(SaveDataManagerTest, ADamagedNewestSaveFallsBackToTheNewestIntactOne) {
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path&, const std::string&)> apply;
    };
    const Damage damages[] = {
        {"missing", [](const auto& path, const auto&) { std::filesystem::remove(path); }},
        {"empty", [](const auto& path, const auto&) { std::ofstream(path, std::ios::trunc); }},
        {"cut in the middle",
         [](const auto& path, const auto& text) { std::ofstream(path, std::ios::trunc) << text.substr(0, text.size() / 2); }},
        {"wrong shape", [](const auto& path, const auto&) { std::ofstream(path, std::ios::trunc) << R"({"Time":[1,2,3]})"; }},
        {"short map",
         [](const auto& path, const auto& text) {
             auto j = nlohmann::json::parse(text);
             j["Buildings"].erase(0);
             std::ofstream(path, std::ios::trunc) << j.dump();
         }},
        {"not an object", [](const auto& path, const auto&) { std::ofstream(path, std::ios::trunc) << "[30000]"; }},
        // Still a colony, but not the one saved: the checksum tells.
        {"a value changed", [](const auto& path, const auto& text) { Replace(path, text, "\"credit\":3", "\"credit\":7"); }},
        {"a member renamed", [](const auto& path, const auto& text) { Replace(path, text, "\"credit\"", "\"credis\""); }},
        {"the checksum changed",
         [](const auto& path, const auto& text) {
             std::string t = text;
             t[t.size() - 3] = t[t.size() - 3] == '0' ? '1' : '0';
             std::ofstream(path, std::ios::trunc) << t;
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(dir);
        Restart();
        SaveCredit(1.0f);
        SaveCredit(2.0f);
        const std::string newest = SaveCredit(3.0f);
        damage.apply(dir / "save0.dat", newest);
        EXPECT_EQ(LoadedCredit(), 2.0f);
        damage.apply(dir / "save1.bak", newest);
        EXPECT_EQ(LoadedCredit(), 1.0f);
        // The loaded colony is whole: the catalogue is linked and a save writes it back.
        EXPECT_EQ(colony.data.Buildings.size(), 484u);
        EXPECT_EQ(colony.data.Buildings[232].Data, BuildingDatas::Get("CONCRETESTORAGE"));
    }
}

// Every single-bit flip in a few members of the newest file (a figure, a member's name, an alert
// type) either leaves the file unreadable or is caught by its checksum, so the one before loads.
// A flip in the checksum member may also leave the newest colony whole; never a changed one.
TEST_F(SaveDataManagerTest, NoSingleBitFlipInTheNewestFileLoadsAChangedColony) {
    colony.data.Buildings[230].Maintenance = 87.5f;
    colony.data.Alerts[0].Type = Enums::AlertType::LOW_MAINTENANCE;
    const std::string older = SaveCredit(26770.0f);
    const std::string newest = SaveCredit(26771.0f);
    const std::string olderColony = SaveJson::Encode(*SaveJson::Decode(older));
    const std::string newestColony = SaveJson::Encode(*SaveJson::Decode(newest));
    struct Region {
        std::string text;
        bool onlyFallsBack;
    };
    for (const Region& region : {Region{"\"credit\":26771,", true}, Region{"\"Maintenance\":87.5,", true},
                                 Region{"\"Alerts\":[{\"Type\":2", true}, Region{",\"Checksum\":\"", false}}) {
        const size_t start = newest.find(region.text);
        ASSERT_NE(start, std::string::npos) << region.text;
        for (size_t at = start; at < start + region.text.size() + 2; ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string flipped = newest;
                flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
                Put("save0.dat", flipped);
                LoadedCredit();
                const std::string loaded = SaveJson::Encode(colony.data);
                if (region.onlyFallsBack)
                    EXPECT_TRUE(loaded == olderColony) << "byte " << at << " bit " << bit;
                else
                    EXPECT_TRUE(loaded == olderColony || loaded == newestColony) << "byte " << at << " bit " << bit;
            }
        }
    }
}

}  // namespace

namespace {

// The loop saves at every minute of the scene clock; the first failure of a run's manager warns
// the player with its cause, the later ones only log.
TEST_F(SaveDataManagerTest, TheLoopSavesEveryMinuteAndWarnsOfTheFirstFailureOnly) {
    RecordingHud hud{colony};
    GameManager game(colony, &saves);
    game.Start();
    const auto minute = [&] {
        for (int s = 0; s < 60; ++s) game.Step();
        game.FinishSaving();  // the autosave's files are written behind the play
    };
    const auto warnings = [&] {
        return std::count_if(hud.calls.begin(), hud.calls.end(), [](const auto& c) { return c.rfind("alert:", 0) == 0; });
    };
    minute();
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
    EXPECT_EQ(SaveJson::Decode(Slurp(dir / "save0.dat"))->Time.TotalSeconds(), 60.0f);
    FileSizeLimit limit(4096);  // a colony is about 120 KB
    minute();
    ASSERT_TRUE(saves.LastFailure());
    EXPECT_EQ(hud.calls.back(), "alert:" + Labels::Get("MSG_SAVE_FAILED_TOO_LARGE"));
    minute();
    EXPECT_EQ(warnings(), 1);
    EXPECT_FALSE(game.Save()) << "the save command answers the failure";
    EXPECT_EQ(warnings(), 1);
}

}  // namespace
