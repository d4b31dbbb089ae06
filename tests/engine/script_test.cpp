/*
 * Checks script parsing, playing and file reading. Parse tests compare the error text with its
 * line number. Run tests start a Board scene, play a script against it through the application's
 * input, then read the scene's counters and the text collected in out and err. Since the command
 * registry is global, tests that depend on its contents reset it. The last test makes real files
 * to see which ones the reader takes.
 */
#include "engine/script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_fixture.h"

using engine::Node;
using engine::ParseScript;

namespace {

struct ParseCase {
    const char* text;
    const char* error;  // empty when the script is good
};

// Blank and comment lines count towards line numbers, and CRLF endings are accepted. For the large
// waits: 71582789 * 30 = 2147483670 frames, just above the 2147483647 that a 32-bit int holds.
const ParseCase kParse[] = {
    {"wait 1.5\nframes 3\n# a comment\n\n   tap \"Panel/Big Button\"\nback\nquit\n", ""},
    {"drag 10 20 30 40\npinch 540 960 1.5\nscreenshot out.PNG\ntext a/b\nvisible a\n", ""},
    {"wait\n", "t.script:1: wait takes 1 argument: wait SECONDS"},
    {"frames 1\nwait soon\n", "t.script:2: wait: 'soon' is not a number of seconds (0 or more) (wait SECONDS)"},
    {"wait -1\n", "t.script:1: wait: '-1' is not a number of seconds"},
    // 30 frames a second of these would overflow the frame count and wait nothing.
    {"wait 1e9\n", "t.script:1: wait: '1e9' is more than 10000000 seconds (wait SECONDS)"},
    {"wait 71582789\n", "t.script:1: wait: '71582789' is more than 10000000 seconds"},
    {"frames 2.5\n", "t.script:1: frames: '2.5' is not a whole number of 0 or more"},
    {"\n\n  jump 3\n", "t.script:3: unknown command 'jump' (commands: back, drag, frames, key, pinch, quit, screenshot, tap, text, visible, wait)"},
    {"tap a b\n", "t.script:1: tap takes 1 argument: tap PATH"},
    {"back now\n", "t.script:1: back takes 0 arguments: back"},
    {"screenshot shot.jpg\n", "t.script:1: screenshot: 'shot.jpg' is not a .png file name"},
    {"pinch 1 2 0\n", "t.script:1: pinch: '0' is not a number above 0"},
    {"drag 1 2 x 4\n", "t.script:1: drag: 'x' is not a number"},
    {"tap \"open\n", "t.script:1: a quote is not closed"},
    {"wait 1\r\nbogus\r\n", "t.script:2: unknown command 'bogus'"},
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << (c.error[0] ? c.error : "good script"); }

class ScriptParse : public ::testing::TestWithParam<ParseCase> {
protected:
    // A command registered by another test would otherwise remain and change the list in the
    // unknown command message.
    void SetUp() override { engine::ScriptCommands::Reset(); }
};

TEST_P(ScriptParse, LinesAndErrors) {
    const ParseCase& c = GetParam();
    std::string error;
    const auto script = ParseScript("t.script", c.text, error);
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(script) << error;
    } else {
        EXPECT_FALSE(script);
        // rfind from position 0 matches only at the start, so a row may leave off the end of a
        // message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ScriptParse, ::testing::ValuesIn(kParse));

TEST(ScriptParse, KeepsLineNumbersAndQuotedArguments) {
    // A plain TEST does not use the ScriptParse class, so its SetUp does not run and the reset is
    // done by hand.
    engine::ScriptCommands::Reset();
    std::string error;
    const auto script = ParseScript("t.script", "# start\n\ntap \"Panel/Big Button\"\nwait 2\n", error);
    ASSERT_TRUE(script);
    ASSERT_EQ(script->lines.size(), 2u);
    EXPECT_EQ(script->lines[0].number, 3);
    EXPECT_EQ(script->lines[0].args, (std::vector<std::string>{"Panel/Big Button"}));
    EXPECT_EQ(script->lines[1].number, 4);
}

// A panel with a button and a label, a hidden button, and a button under a cover.
class Board : public engine::Scene {
public:
    void Build() override {
        Node& panel = Box(canvas(), "Panel", {0, 400}, {600, 400});
        Node& btn = Box(panel, "btnA", {0, 0}, {200, 100});
        btn.button.emplace();
        // Looks txtA up at each click rather than now, because the label is only created further
        // down.
        btn.button->AddListener([this] {
            ++clicks;
            canvas().Find("txtA")->text->text = "clicked " + std::to_string(clicks);
        });
        canvas().CreateChild("txtA").text.emplace();
        Node& hidden = Box(canvas(), "btnHidden", {0, -200}, {200, 100});
        hidden.button.emplace();
        hidden.SetActive(false);
        Node& covered = Box(canvas(), "btnCovered", {0, -500}, {200, 100});
        covered.button.emplace();
        // Added later at the same centre, it lies over btnCovered and takes its taps without
        // having a button of its own.
        Box(canvas(), "Cover", {0, -500}, {400, 300});
    }
    void Update() override {
        ++frames;
        // What each frame sees of the Space key: "D" pressed now (and held), "H" held, "-" up.
        keys += engine::Input::GetKeyDown(engine::Key::Space) ? 'D' : engine::Input::GetKey(engine::Key::Space) ? 'H' : '-';
        // Marks a press that was already released again by the time the frame sees it: pressed,
        // but not held.
        if (engine::Input::GetKeyDown(engine::Key::Space) && !engine::Input::GetKey(engine::Key::Space)) keys += '!';
    }
    void OnApplicationQuit() override { ++quits; }
    int clicks = 0, frames = 0, quits = 0;
    std::string keys;
};

class ScriptRun : public EngineTest {
protected:
    // Needs a scene started with Run first. Returns the runner's result, 0 for success and 1 for a
    // failed line, or -1 if the text does not parse.
    int Play(const std::string& text) {
        std::string error;
        const auto script = ParseScript("t.script", text, error);
        EXPECT_TRUE(script) << error;
        if (!script) return -1;
        engine::ScriptRunner runner(*app_, out);
        return runner.Run(*script, err);
    }
    // Collect across calls to Play within one test; the fixture is made anew for each test.
    std::ostringstream out, err;
};

TEST_F(ScriptRun, TapsGoThroughTheInputAndTextIsPrinted) {
    Board& b = Run<Board>();
    EXPECT_EQ(Play("text txtA\ntap Panel/btnA\ntext txtA\nvisible btnA\nvisible btnHidden\n"), 0) << err.str();
    EXPECT_EQ(b.clicks, 1);
    // The label is still empty at the first text command, hence the leading line break.
    EXPECT_EQ(out.str(), "\nclicked 1\nvisible\nhidden\n");
    EXPECT_EQ(b.frames, 2);  // a tap runs two frames
    EXPECT_EQ(b.quits, 1);   // the end of the script ends the application
}

TEST_F(ScriptRun, KeysGoThroughTheInputAsPlatformFreeEvents) {
    Board& b = Run<Board>();
    // A script's key is down for one frame, as a tap is.
    EXPECT_EQ(Play("key Space\nframes 1\n"), 0) << err.str();
    // The key command takes two frames, down and up, and the extra frame adds the last dash.
    EXPECT_EQ(b.keys, "D--");
    // Held over frames; a press and release between two frames still counts as a press; the
    // window losing the keyboard lets go of every key.
    b.keys.clear();
    engine::Input::QueueKey(engine::Key::Space, true);
    Frames(3);
    engine::Input::QueueKey(engine::Key::Space, false);
    engine::Input::QueueKey(engine::Key::Space, true);
    engine::Input::QueueKey(engine::Key::Space, false);
    Frames(1);
    engine::Input::QueueKey(engine::Key::Space, true);
    Frames(1);
    engine::Input::QueueReleaseKeys();
    Frames(1);
    // By frame: D, H, H while held; D! for the release, press and release that fall into one
    // frame; D for the new press; a dash once all keys are let go.
    EXPECT_EQ(b.keys, "DHHD!D-");
}

TEST_F(ScriptRun, WaitRunsThirtyFramesASecond) {
    Board& b = Run<Board>();
    EXPECT_EQ(Play("wait 1\nframes 5\nwait 0.05\nwait 0\n"), 0);
    // 0.05 s is 1.5 frames and is rounded up to 2; a wait of 0 runs none.
    EXPECT_EQ(b.frames, 30 + 5 + 2);
    // The first of the 37 frames is at time zero, so the last is at 36 / 30 s. Dividing as double
    // and narrowing once gives the exact float compared.
    EXPECT_EQ(engine::Time::timeSinceLevelLoad(), static_cast<float>(36 / 30.0));
}

struct FailCase {
    const char* script;
    // The start of the expected message, so a row may stop before its end.
    const char* error;
};

// Messages give places in script coordinates, with y down from the top. The cover is 500 units
// below the middle of a 1080 x 1920 canvas: (540, 960 + 500). The label sits at the centre itself,
// (540, 960).
const FailCase kFails[] = {
    {"frames 1\ntap btnHidden\n", "t.script:2: tap btnHidden: the node is hidden\n"},
    {"tap btnCovered\n", "t.script:1: tap btnCovered: covered by 'Canvas/Cover' at (540, 1460)\n"},
    {"tap Panel/nothing\n", "t.script:1: no node at the path 'Panel/nothing'\n"},
    {"text Panel\n", "t.script:1: text Panel: the node has no text\n"},
    {"tap txtA\n", "t.script:1: tap txtA: nothing at its centre (540, 960) takes taps"},
    {"key Banana\n", "t.script:1: key: no key named 'Banana'\n"},
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.error; }

// Takes WithParamInterface because ScriptRun already is a test fixture; TestWithParam would bring
// in a second Test base.
class ScriptFail : public ScriptRun, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ScriptFail, NamesTheLineAndStops) {
    Board& b = Run<Board>();
    // The added tap would raise clicks if the runner went on after the failure.
    EXPECT_EQ(Play(std::string(GetParam().script) + "tap Panel/btnA\n"), 1);
    EXPECT_EQ(err.str().rfind(GetParam().error, 0), 0u) << err.str();
    EXPECT_EQ(b.clicks, 0);  // nothing after the failing line ran
}

INSTANTIATE_TEST_SUITE_P(Errors, ScriptFail, ::testing::ValuesIn(kFails));

TEST_F(ScriptRun, QuitEndsTheRunAndTellsTheSceneOnce) {
    Board& b = Run<Board>();
    EXPECT_EQ(Play("quit\nframes 10\n"), 0);
    // Quit takes effect at once: neither a frame of its own nor the ten asked for afterwards are
    // run.
    EXPECT_EQ(b.frames, 0);
    EXPECT_EQ(b.quits, 1);
}

TEST_F(ScriptRun, LaterLayersAddCommands) {
    Board& b = Run<Board>();
    // Gives the name, the kinds of argument, the usage text and the action. Returning false
    // reports failure, so a failed tap ends the loop without printing.
    engine::ScriptCommands::Register({"press", {engine::ScriptCommand::Arg::Count}, "press N",
                                      [](engine::ScriptRunner& r, const std::vector<std::string>& a) {
                                          for (int i = 0; i < std::stoi(a[0]); ++i) {
                                              // The bare name is enough to find the button inside
                                              // Panel.
                                              if (!r.TapNode("btnA")) return false;
                                          }
                                          r.out() << "pressed\n";
                                          return true;
                                      }});
    EXPECT_EQ(Play("press 3\n"), 0) << err.str();
    EXPECT_EQ(b.clicks, 3);
    EXPECT_EQ(out.str(), "pressed\n");
    // Takes the added command out of the global registry again, so that it does not reach later
    // tests.
    engine::ScriptCommands::Reset();
    EXPECT_EQ(engine::ScriptCommands::Find("press"), nullptr);
}

TEST_F(ScriptRun, CoordinatesCountFromTheTopLeft) {
    Run<Board>(1080, 1920);
    engine::ScriptRunner runner(*app_, out);
    // Only y is turned over, 1920 - 20 = 1900, and ToScript undoes it.
    EXPECT_EQ(runner.FromScript(10, 20), (engine::Vec2{10, 1900}));
    EXPECT_EQ(runner.ToScript({10, 1900}), (engine::Vec2{10, 20}));
}

}  // namespace

// What --script reads: a regular file of bounded size, nothing that never ends or is no file.
TEST(ScriptFile, RefusesWhatIsNoRegularFileOrTooLarge) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time apart; leftovers under the same
    // name are removed before use.
    const fs::path dir = fs::temp_directory_path() / ("regolith-script-file-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path good = dir / "good.script", big = dir / "big.script", fifo = dir / "fifo";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(good) << "wait 1\n";
    std::ofstream(big) << std::string(engine::kMaxScriptBytes + 1, '#');
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
    // check the file type could hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::string path;
        // Tells a file that exists but is not acceptable from one that cannot be read: the missing
        // path expects neither read nor refused.
        bool read, refused;
        std::string error;
    };
    const Case cases[] = {
        {good.string(), true, false, ""},
        {dir.string(), false, true, "the script '" + dir.string() + "' is not a regular file"},
        {fifo.string(), false, true, "is not a regular file"},
        {"/dev/zero", false, true, "is not a regular file"},
        {big.string(), false, true, "the script '" + big.string() + "' is larger than 4 MiB"},
        {(dir / "missing").string(), false, false, "cannot read the script"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Starts as the opposite of what is expected, so the check passes only if ReadScriptFile
        // sets it.
        bool refused = !c.refused;
        const auto text = engine::ReadScriptFile(c.path, error, refused);
        EXPECT_EQ(text.has_value(), c.read) << c.path;
        EXPECT_EQ(refused, c.refused) << c.path;
        // Searches anywhere in the message, as some rows give only the part after the path.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
        if (c.read) {
            EXPECT_EQ(*text, "wait 1\n");
            // A headless run keeps the text for its whole length: the room of the text, not of the limit.
            EXPECT_LT(text->capacity(), 4096u);
        }
    }
    // Just at the limit is still a script.
    fs::resize_file(big, engine::kMaxScriptBytes);
    std::string error;
    bool refused = true;
    const auto atLimit = engine::ReadScriptFile(big.string(), error, refused);
    ASSERT_TRUE(atLimit) << error;
    EXPECT_EQ(atLimit->size(), engine::kMaxScriptBytes);
    fs::remove_all(dir);
}
