/*
 * Runs the file functions of Helper against a real folder and checks both what is left in it and
 * what was logged. A typical test puts files in place, makes the calls, then compares the folder's
 * names, the file contents and the collected log lines. The write switch, the after-write hook and
 * the asset folder are settings that outlast a single call, so the order of the calls within a
 * test matters. The last two groups need no folder and check how times and padded texts are built.
 */
#include "persist/helper.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>

#include "fixture.h"

namespace {

class HelperTest : public PersistTest {};

TEST_F(HelperTest, ReadMissingAndEmptyFiles) {
    EXPECT_FALSE(Helper::ReadDataFile("save0.dat"));
    EXPECT_EQ(logs, std::vector<std::string>{Error("Helper.ReadDataFile.FILE_NOT_FOUND save0.dat")});
    Put("save0.dat", "");
    // An empty file gives a text of no characters, which differs from the missing value above: a
    // result without a value would not equal "".
    EXPECT_EQ(Helper::ReadDataFile("save0.dat"), "");
}

TEST_F(HelperTest, ReadRefusesFilesOverTheLimit) {
    Put("big", std::string(101, 'x'));
    // The limit is inclusive: 101 bytes pass a limit of 101, and a limit of 100 refuses the same
    // file with one logged error.
    EXPECT_EQ(Helper::ReadDataFile("big", 101), std::string(101, 'x'));
    EXPECT_TRUE(logs.empty());
    EXPECT_FALSE(Helper::ReadDataFile("big", 100));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(logs[0].starts_with(Error("Helper.ReadDataFile: cannot read big: ")));
}

TEST_F(HelperTest, WriteLogsThenReplacesLeavingNoTemporaryFile) {
    Put("save0.dat", "old and longer");
    std::filesystem::remove_all(dir);  // the folder is made again when missing
    ASSERT_TRUE(Helper::WriteDataFile("first", "save0.dat"));
    ASSERT_TRUE(Helper::WriteDataFile("new", "save0.dat"));
    // "first" is longer than "new", so writing over the old bytes without cutting the file would
    // leave "newst" here.
    EXPECT_EQ(Slurp(dir / "save0.dat"), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
    EXPECT_EQ(logs, std::vector<std::string>(2, Info("Helper.WriteDataFile.FILE_WRITE_OK save0.dat")));
}

TEST_F(HelperTest, FailedWriteReportsAndCleansUp) {
    // A regular file cannot be renamed over a folder, so the write gets as far as its last step
    // and fails there. That is the point where a temporary file could be left behind.
    std::filesystem::create_directories(dir / "save0.dat" / "inside");  // cannot be renamed over
    std::string error;
    EXPECT_FALSE(Helper::WriteDataFile("text", "save0.dat", &error));
    EXPECT_FALSE(error.empty());
    // The FILE_WRITE_OK line is logged before the file is put in place, so it appears for this
    // failed write too. The reason went into error and therefore not into the log.
    EXPECT_EQ(logs, std::vector<std::string>{Info("Helper.WriteDataFile.FILE_WRITE_OK save0.dat")});
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save0.dat" / "inside"));

    logs.clear();
    EXPECT_FALSE(Helper::WriteDataFile("text", "save0.dat"));  // without a place for the reason, it is logged
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_TRUE(logs[1].starts_with(Error("Helper.WriteDataFile: cannot write save0.dat: ")));
}

// What the rotation sees of a file that is no regular file; none of these may block or be opened
// for long (a FIFO with no writer would hang a plain open).
TEST_F(HelperTest, InspectTellsMissingReadableAndUnreadableWithoutBlocking) {
    Put("save0.dat", "text");
    std::filesystem::create_directories(dir / "save1.bak");
    ASSERT_EQ(::mkfifo((dir / "save2.bak").c_str(), 0600), 0);
    // A link to a device that gives bytes without end: reading it as a plain file would not
    // finish.
    std::filesystem::create_symlink("/dev/zero", dir / "Settings.json");
    std::filesystem::create_symlink("save1.bak", dir / "Analytics.log");  // a link to a folder

    // Three outcomes are told apart: a text, missing, or present but unreadable with a reason. An
    // unreadable file must not pass for a missing one, since a caller may treat the two
    // differently.
    const auto readable = Helper::InspectDataFile("save0.dat");
    EXPECT_EQ(readable.text, "text");
    EXPECT_TRUE(readable.replaceable);
    const auto missing = Helper::InspectDataFile("Leaderboard.json");
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.text);
    struct Case {
        const char* name;
        bool replaceable;
    };
    // Replaceable says whether a rename could put a file over the name. A real folder refuses
    // that, but a FIFO or a link is itself replaced, which is why the link to a folder is true
    // while the folder it points to is false.
    for (const Case c : {Case{"save1.bak", false}, Case{"save2.bak", true}, Case{"Settings.json", true},
                         Case{"Analytics.log", true}}) {
        const auto state = Helper::InspectDataFile(c.name);
        EXPECT_FALSE(state.missing) << c.name;
        EXPECT_FALSE(state.text) << c.name;
        EXPECT_FALSE(state.reason.empty()) << c.name;
        EXPECT_EQ(state.replaceable, c.replaceable) << c.name;
    }
    // Inspecting reports through the returned state and logs nothing; the logged read comes after
    // this check for that reason.
    EXPECT_TRUE(logs.empty());
    EXPECT_FALSE(Helper::ReadDataFile("save2.bak"));  // the FIFO again, through the logged read
}

TEST_F(HelperTest, APreparedFileChangesNothingUntilCommitted) {
    Put("save0.dat", "old");
    {
        // The prepared file owns its temporary. Leaving this block without a Commit ends its life,
        // and the temporary goes with it while the old text stays.
        auto dropped = Helper::PrepareDataFile("lost", "save0.dat");
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(Names().size(), 2u) << "the temporary waits next to the file";
        EXPECT_EQ(Slurp(dir / "save0.dat"), "old");
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"}) << "dropped, its temporary goes";
    auto kept = Helper::PrepareDataFile("new", "save0.dat");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->Commit());
    EXPECT_EQ(Slurp(dir / "save0.dat"), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
}

// The steps of a save: moves and placed files change the folder at once, but only the closing
// commit tells the after-write hook; with writes off a move does nothing.
int stepHookCalls = 0;
TEST_F(HelperTest, MovesAndPlacedFilesWaitForTheCommitToTellTheHook) {
    Put("save0.dat", "a");
    Put("save1.bak", "b");
    stepHookCalls = 0;
    // The lambda captures nothing, so the counter it raises lives outside the test and is set to 0
    // first.
    Helper::SetAfterWrite([] { ++stepHookCalls; });
    std::string error;
    int code = 0;
    // The older backup has to move first. After both moves save2.bak holds "b" and save1.bak holds
    // "a"; in the other order "a" would overwrite "b" before it was moved on.
    EXPECT_TRUE(Helper::MoveDataFile("save1.bak", "save2.bak"));
    EXPECT_TRUE(Helper::MoveDataFile("save0.dat", "save1.bak"));
    // The source went away with the move above, so this one fails with ENOENT. It must leave
    // save2.bak alone, which the "ab" check further down confirms.
    EXPECT_FALSE(Helper::MoveDataFile("save0.dat", "save2.bak", &error, &code));
    EXPECT_EQ(code, ENOENT);
    EXPECT_EQ(error, "Helper.MoveDataFile: cannot move save0.dat to save2.bak: No such file or directory");
    EXPECT_FALSE(Helper::MoveDataFile("save1.bak", "../out"));
    auto placed = Helper::PrepareDataFile("c", "Settings.json");
    ASSERT_TRUE(placed);
    // Place puts the file under its final name without running the hook, unlike Commit on the last
    // file, which brings the count to 1.
    EXPECT_TRUE(placed->Place());
    EXPECT_EQ(Slurp(dir / "Settings.json"), "c");
    auto last = Helper::PrepareDataFile("d", "save0.dat");
    ASSERT_TRUE(last);
    EXPECT_EQ(stepHookCalls, 0);
    EXPECT_TRUE(last->Commit());
    EXPECT_EQ(stepHookCalls, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Settings.json", "save0.dat", "save1.bak", "save2.bak"}));
    EXPECT_EQ(Slurp(dir / "save1.bak") + Slurp(dir / "save2.bak"), "ab");
    Helper::SetAfterWrite(nullptr);
    Helper::SetWritesEnabled(false);
    // With writes off the move still answers true, so a caller carries on as if it had worked. The
    // unchanged "ab" shows that neither file was touched.
    EXPECT_TRUE(Helper::MoveDataFile("save1.bak", "save2.bak"));
    EXPECT_EQ(Slurp(dir / "save1.bak") + Slurp(dir / "save2.bak"), "ab");
}

TEST_F(HelperTest, WithWritesOffNothingInTheFolderChanges) {
    Put("save0.dat", "kept");
    Helper::SetWritesEnabled(false);
    EXPECT_TRUE(Helper::WriteDataFile("new", "save0.dat"));
    EXPECT_TRUE(Helper::WriteDataFile("new", "Settings.json"));
    EXPECT_TRUE(Helper::CopyDataFile("save0.dat", "save1.bak"));
    Helper::DeleteDataFile("save0.dat");
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
    EXPECT_EQ(Slurp(dir / "save0.dat"), "kept");
    // Reset also turns writes back on, which the next check relies on.
    Helper::Reset();
    EXPECT_TRUE(Helper::WritesEnabled());
}

// Only the game's own temporary files, only when no write holds them and only when they are not
// brand new (another instance of the game may be writing).
TEST_F(HelperTest, RemoveLeftoversTakesOnlyTheGamesOwnStaleTemporaries) {
    std::filesystem::create_directories(dir);
    const auto put = [&](const std::string& name, bool stale) {
        Put(name, std::string(100, 'x'));
        if (stale) {
            // The two entries are the access and modification times, both set to a moment in 2001,
            // far older than a file just written.
            const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
            ::utimensat(AT_FDCWD, (dir / name).c_str(), old, 0);
        }
    };
    put(".save0.dat.Ab12Cd", true);
    put(".Settings.json.ZZZZZZ", true);
    put(".Leaderboard.json.q1w2e3", true);
    put(".save1.bak.NewOne", false);    // written a moment ago
    put(".bashrc.backup", true);        // not one of the game's files
    put(".save0.dat.toolong", true);    // not the temporary pattern
    put(".save0.dat.Ab-2Cd", true);
    put("save0.dat", true);
    put(".save2.bak.Locked", true);
    // The lock belongs to this opening of the file, not to the process, so another open of the
    // same file finds it held even within this test. The handle has to stay open until
    // RemoveLeftovers has run.
    const int holder = ::open((dir / ".save2.bak.Locked").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);  // as a write in progress holds it
    // Both this name and the link's fit the temporary pattern with six letters at the end, so what
    // keeps them is that they are not regular files.
    std::filesystem::create_directories(dir / ".save1.bak.Folder");
    std::filesystem::create_symlink(dir / "save0.dat", dir / ".save2.bak.Linked");

    // The three are the first three put above; each later entry breaks one condition: age, owner,
    // pattern, lock or kind of file.
    EXPECT_EQ(Helper::RemoveLeftovers(), 3);
    ::close(holder);
    EXPECT_EQ(Names(), (std::vector<std::string>{".bashrc.backup", ".save0.dat.Ab-2Cd", ".save0.dat.toolong",
                                                 ".save1.bak.Folder", ".save1.bak.NewOne", ".save2.bak.Linked",
                                                 ".save2.bak.Locked", "save0.dat"}));
    ASSERT_EQ(logs.size(), 3u);
    // Just the start is compared, because the order in which a folder lists its files is not
    // fixed.
    EXPECT_TRUE(logs[0].starts_with(Info("Helper.RemoveLeftovers: removed .")));
}

TEST_F(HelperTest, DeleteAndExists) {
    Helper::DeleteDataFile("save2.bak");  // missing: no error
    Put("save2.bak", "x");
    EXPECT_TRUE(Helper::DataFileExists("save2.bak"));
    Helper::DeleteDataFile("save2.bak");
    EXPECT_FALSE(Helper::DataFileExists("save2.bak"));
    EXPECT_TRUE(logs.empty());
}

TEST_F(HelperTest, CopyReplacesTheTargetOnlyWhenTheSourceExists) {
    Put("save1.bak", "B");
    // A missing source counts as success with nothing to do: the call answers true and the
    // existing target keeps "B".
    EXPECT_TRUE(Helper::CopyDataFile("save0.dat", "save1.bak"));
    EXPECT_EQ(Slurp(dir / "save1.bak"), "B");
    Put("save0.dat", "A");
    EXPECT_TRUE(Helper::CopyDataFile("save0.dat", "save1.bak"));
    EXPECT_EQ(Slurp(dir / "save1.bak"), "A");
    EXPECT_TRUE(Helper::CopyDataFile("save0.dat", "save2.bak"));
    EXPECT_EQ(Slurp(dir / "save2.bak"), "A");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save0.dat", "save1.bak", "save2.bak"}));
    EXPECT_TRUE(logs.empty());
}

TEST_F(HelperTest, NamesThatLeaveTheFolderAreRefused) {
    std::filesystem::create_directories(dir / "sub");
    // The last name is built with its length, because the string would otherwise end at the zero
    // byte. System calls stop at that byte too and would see just "a".
    const std::string names[] = {"", "..", "../Settings.json", "sub/x", "/tmp/x", std::string("a\0b", 3)};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        logs.clear();
        std::string error;
        EXPECT_FALSE(Helper::WriteDataFile("x", name, &error));
        EXPECT_FALSE(Helper::ReadDataFile(name));
        EXPECT_FALSE(Helper::DataFileExists(name));
        Helper::DeleteDataFile(name);
        EXPECT_FALSE(Helper::CopyDataFile(name, "ok", &error));
        // "ok" does not exist, and copying from a missing source would answer true, so the false
        // shows that the target's name is checked before the source is looked up.
        EXPECT_FALSE(Helper::CopyDataFile("ok", name, &error));
        EXPECT_FALSE(Helper::ReadAssetFile(name));
        // Seven calls, one line each. A refused name is logged even where a place for the reason
        // is given, unlike a write that fails later.
        EXPECT_EQ(logs.size(), 7u);
        for (const auto& line : logs) EXPECT_TRUE(line.starts_with(Error("Helper."))) << line;
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(dir / "sub"));
}

// The hook runs once for each change that reached the folder, and never for one that failed.
int hookCalls = 0;
TEST_F(HelperTest, AfterWriteHookFollowsEveryCompletedChange) {
    hookCalls = 0;
    Helper::SetAfterWrite([] { ++hookCalls; });
    EXPECT_TRUE(Helper::WriteDataFile("a", "save0.dat"));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_TRUE(Helper::CopyDataFile("save0.dat", "save1.bak"));
    EXPECT_EQ(hookCalls, 2);
    EXPECT_TRUE(Helper::CopyDataFile("missing", "save2.bak"));  // nothing to copy: no change
    Helper::DeleteDataFile("save1.bak");
    EXPECT_EQ(hookCalls, 3);
    // The file went with the delete before, so the count stays at 3; the refused write after it
    // does not raise it either.
    Helper::DeleteDataFile("save1.bak");  // already gone
    EXPECT_FALSE(Helper::WriteDataFile("x", "../out"));
    EXPECT_EQ(hookCalls, 3);
    {
        // The save's own path: written aside first, changed only when put in place.
        auto pending = Helper::PrepareDataFile("c", "save2.bak");
        ASSERT_TRUE(pending);
        EXPECT_EQ(hookCalls, 3);
        EXPECT_TRUE(pending->Commit());
        // Preparing left the count at 3, and putting the file in place raised it to 4.
        EXPECT_EQ(hookCalls, 4);
    }
    EXPECT_FALSE(Helper::PrepareDataFile("x", "../out"));
    EXPECT_EQ(hookCalls, 4);
    Helper::SetAfterWrite(nullptr);
    EXPECT_TRUE(Helper::WriteDataFile("b", "save0.dat"));
    EXPECT_EQ(hookCalls, 4);
}

TEST_F(HelperTest, AssetFilesByName) {
    Helper::SetAssetDir(dir);
    std::filesystem::create_directories(dir / "text");
    // An asset is asked for by its bare name; the text folder and the .json ending are added to
    // it.
    std::ofstream(dir / "text" / "Objectives.json") << "[1]";
    EXPECT_EQ(Helper::ReadAssetFile("Objectives"), "[1]");
    EXPECT_FALSE(Helper::ReadAssetFile("Lang_XYZ"));
    EXPECT_EQ(logs, std::vector<std::string>{Error("Helper.ReadTextFile.FILE_NOT_FOUND Lang_XYZ")});
    Helper::Reset();
    EXPECT_TRUE(Helper::ReadAssetFile("Lang_ENG"));  // the source tree's assets by default
}

// A value equal to zero gives "0" before the format is looked at, so "#,#" does not yield an empty
// text here. 0.04 is not zero, goes through its format and comes out as "0.0". A NaN is logged and
// shown as "0.0".
TEST_F(HelperTest, FloatToString) {
    struct Case {
        float value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0.0f, "+#.#;-#.#;0.0", "0"},
        {-0.0f, "0.0", "0"},
        {0.0f, "#,#", "0"},
        {0.04f, "+#.#;-#.#;0.0", "0.0"},
        {-3.5f, "+#.#;-#.#;0.0", "-3.5"},
        {2.5f, "0", "3"},
        {-1250.0f, "0", "-1250"},
        {15000.0f, "#,#", "15,000"},
        {7.25f, "0.0", "7.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::FloatToString(c.value, c.format), c.expected) << c.value;
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(Helper::FloatToString(std::numeric_limits<float>::quiet_NaN(), "0"), "0.0");
    EXPECT_EQ(logs, std::vector<std::string>{Error("FloatToString IsNaN NaN")});
}

TEST(HelperText, ToTimeString) {
    // Hours appear once there are 3600 seconds and are not wrapped into days: 90000 / 3600 is 25.
    // The lowest int has no positive counterpart in an int, so its size must be worked out in a
    // wider or unsigned type: 2147483648 is 596523 hours, 14 minutes and 8 seconds.
    const std::pair<int, const char*> cases[] = {
        {754, "12:34"},  {3725, "1:02:05"}, {59, "00:59"},
        {0, "00:00"},    {3600, "1:00:00"}, {90000, "25:00:00"},
        {3599, "59:59"}, {-5, "-00:05"},    {std::numeric_limits<int>::min(), "-596523:14:08"},
    };
    for (const auto& [s, expected] : cases) EXPECT_EQ(Helper::ToTimeString(s), expected) << s;
}

// The width is a minimum: shorter texts get spaces at the end, longer ones are not cut, and a
// negative width adds nothing. "Бетон" has five characters in ten bytes, so counting bytes would
// add no spaces for a width of 7.
TEST(HelperText, FixTextLenght) {
    EXPECT_EQ(Helper::FixTextLenght("abc", 5), "abc  ");
    EXPECT_EQ(Helper::FixTextLenght("abcdef", 5), "abcdef");
    EXPECT_EQ(Helper::FixTextLenght("Бетон", 7), "Бетон  ");  // counted in characters, not bytes
    EXPECT_EQ(Helper::FixTextLenght("", 2), "  ");
    EXPECT_EQ(Helper::FixTextLenght("ab", -1), "ab");
}

}  // namespace
