#pragma once
// The script driver: recorded input played through the real input path, one command a line.
//
//   wait SECONDS          run round(30 x SECONDS) frames (at most 10,000,000 seconds)
//   frames N              run N frames
//   tap PATH              tap the centre of a node (names joined by "/", see Node::FindPath);
//                         fails if the node is hidden or something else is on top there
//   drag X1 Y1 X2 Y2      press at (X1, Y1), move to (X2, Y2) over 10 frames, release
//   pinch X Y FACTOR      two fingers 200 pixels apart around (X, Y) spread to FACTOR times that
//                         distance over 10 frames, then lift
//   back                  the back key
//   key NAME              press a key for one frame and release it: 0 to 9, Left, Right, Up,
//                         Down, A, D, S, W, Plus, Minus, Space, F11
//   screenshot FILE.png   write the screen as it stands
//   text PATH             print the node's text
//   visible PATH          print "visible" or "hidden"
//   quit                  end the run (the scene is told, as when the window closes)
//
// Coordinates are pixels of the screen (or screenshot) with the origin at the top left. Blank
// lines and lines starting with '#' are skipped; "double quotes" keep spaces in an argument.
// Commands run between frames: the first after the scene's start-up, before frame 0. A tap
// presses, runs a frame, releases and runs another, so the next command sees the click's effect;
// a key two; a drag or pinch runs 12 frames, back one. Headless, frame n is at n / 30 seconds exactly.
// An error names the file and line ("demo.script:4: ...") and stops the run with exit status 1.
//
// Later layers add their own commands to the same language with ScriptCommands::Register.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class App;
class Node;
class ScriptRunner;

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
};

struct Script {
    std::string file;
    std::vector<ScriptLine> lines;
};

struct ScriptCommand {
    // Argument kinds, checked when the script is read.
    enum class Arg { Word, Path, Number, Seconds /* 0 to kMaxSeconds */, Positive /* > 0 */, Count /* whole, >= 0 */, PngFile };
    // The longest wait: 30 frames a second of it still fit an int (about 116 days).
    static constexpr float kMaxSeconds = 1e7f;
    std::string name;
    std::vector<Arg> args;
    std::string usage;  // "tap PATH"
    // Does the work; on failure calls runner.Fail(message) and returns false.
    std::function<bool(ScriptRunner& runner, const std::vector<std::string>& args)> run;
};

class ScriptCommands {
public:
    static void Register(ScriptCommand command);  // replaces a command of the same name
    static const ScriptCommand* Find(const std::string& name);
    static std::vector<std::string> Names();
    static void Reset();  // back to the built-in commands
};

// The text of a script file. Refuses what is not a regular file (a folder, a FIFO, /dev/zero) or is
// larger than kMaxScriptBytes, setting refused; a file that cannot be read leaves refused false.
constexpr size_t kMaxScriptBytes = 4 << 20;
std::optional<std::string> ReadScriptFile(const std::string& file, std::string& error, bool& refused);

// Reads a whole script; on the first bad line gives nothing and sets error to "FILE:LINE: ...".
std::optional<Script> ParseScript(const std::string& file, const std::string& text, std::string& error);

class ScriptRunner {
public:
    static constexpr int kFramesPerSecond = 30;  // what "wait" counts in
    static constexpr int kGestureFrames = 10;
    static constexpr float kPinchSpan = 200;
    static constexpr int kFinger = 1;  // the pointer id of the script's first finger

    ScriptRunner(App& app, std::ostream& out);
    // Runs the script; 0 when every line ran, else 1 with "FILE:LINE: message" written to err.
    // Either way the scene is told that the application ends.
    int Run(const Script& script, std::ostream& err);

    // For commands.
    App& app() { return app_; }
    std::ostream& out() { return out_; }
    bool Fail(std::string message);
    void Frames(int count);  // stops early once the application quits
    // Script coordinates (origin top left) to Input's (origin bottom left) and back.
    Vec2 FromScript(float x, float y) const;
    Vec2 ToScript(Vec2 screen) const;
    Node* FindNode(const std::string& path);  // fails when there is none
    void Tap(Vec2 screen);
    bool TapNode(const std::string& path);
    void Drag(Vec2 from, Vec2 to);
    void Pinch(Vec2 centre, float factor);
    void RequestQuit() { quit_ = true; }

private:
    App& app_;
    std::ostream& out_;
    std::string error_;
    bool quit_ = false;
};

}  // namespace engine
