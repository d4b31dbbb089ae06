/*
 * Plays a text script against the running application by queueing input and stepping frames. The
 * text is read with a size limit, then parsed into lines whose command names, argument counts and
 * argument kinds are checked before the first one runs. Parser and runner look commands up in one
 * shared registry, so an added command must be registered before a script that names it is parsed.
 * Commands act through the runner, which queues input first and then runs frames so the scene can
 * react before the next line. A failing command leaves its message in the runner and returns
 * false, which ends the run.
 */
#include "engine/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/float_chars.h"
#include "engine/app.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

namespace {

using Arg = ScriptCommand::Arg;

// The whole string has to be consumed, so "12px" is refused rather than read as 12. Infinity and
// NaN are refused too, which keeps them out of the frame counts and coordinates computed later.
std::optional<float> Number(const std::string& s) {
    float v = 0;
    const auto [end, ec] = float_chars::FromChars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The fallback to 0 does not come up for arguments that passed CheckArg, since its numeric kinds
// that end up here require Number to succeed.
float Num(const std::string& s) { return Number(s).value_or(0); }

// Why an argument does not fit its kind, or nothing when it does.
std::optional<std::string> CheckArg(Arg kind, const std::string& s) {
    switch (kind) {
        case Arg::Word:
        case Arg::Path:
            return std::nullopt;
        case Arg::Number:
            if (!Number(s)) return fmt::format("'{}' is not a number", s);
            return std::nullopt;
        case Arg::Seconds:
            if (!Number(s) || *Number(s) < 0) return fmt::format("'{}' is not a number of seconds (0 or more)", s);
            // The cap keeps the frame count of "wait" within an int: 10,000,000 seconds times 30
            // is 300,000,000 frames.
            if (*Number(s) > ScriptCommand::kMaxSeconds) {
                return fmt::format("'{}' is more than {:.0f} seconds", s, ScriptCommand::kMaxSeconds);
            }
            return std::nullopt;
        case Arg::Positive:
            if (!Number(s) || *Number(s) <= 0) return fmt::format("'{}' is not a number above 0", s);
            return std::nullopt;
        case Arg::Count: {
            int v = 0;
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            // A value too large for an int sets ec and is refused here, so the std::stoi in
            // "frames" cannot throw on an argument that passed. "2.5" is refused because parsing
            // stops at the point.
            if (ec != std::errc() || end != s.data() + s.size() || v < 0) {
                return fmt::format("'{}' is not a whole number of 0 or more", s);
            }
            return std::nullopt;
        }
        case Arg::PngFile: {
            std::string lower = s;
            // The unsigned char parameter matters: std::tolower is undefined for negative values,
            // which a plain char can hold for non-ASCII bytes.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // Five characters is the shortest name with something before the extension, as in
            // "a.png". Testing the length first also keeps size() - 4 from wrapping around on a
            // shorter string.
            if (lower.size() < 5 || lower.substr(lower.size() - 4) != ".png") return fmt::format("'{}' is not a .png file name", s);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Each entry gives name, argument kinds, usage and action, in the field order of ScriptCommand.
// The actions index their arguments without checking, relying on ParseScript having matched the
// count to the kinds listed here.
std::vector<ScriptCommand> BuiltIns() {
    std::vector<ScriptCommand> c;
    c.push_back({"wait", {Arg::Seconds}, "wait SECONDS", [](ScriptRunner& r, const auto& a) {
                     // Rounds to the nearest frame: 0.5 seconds gives 15 frames, while 0.01
                     // seconds gives 0.3 and so runs none.
                     r.Frames(static_cast<int>(std::lround(ScriptRunner::kFramesPerSecond * Num(a[0]))));
                     return true;
                 }});
    c.push_back({"frames", {Arg::Count}, "frames N", [](ScriptRunner& r, const auto& a) {
                     r.Frames(std::stoi(a[0]));
                     return true;
                 }});
    c.push_back({"tap", {Arg::Path}, "tap PATH", [](ScriptRunner& r, const auto& a) { return r.TapNode(a[0]); }});
    c.push_back({"drag", {Arg::Number, Arg::Number, Arg::Number, Arg::Number}, "drag X1 Y1 X2 Y2",
                 [](ScriptRunner& r, const auto& a) {
                     r.Drag(r.FromScript(Num(a[0]), Num(a[1])), r.FromScript(Num(a[2]), Num(a[3])));
                     return true;
                 }});
    c.push_back({"pinch", {Arg::Number, Arg::Number, Arg::Positive}, "pinch X Y FACTOR",
                 [](ScriptRunner& r, const auto& a) {
                     r.Pinch(r.FromScript(Num(a[0]), Num(a[1])), Num(a[2]));
                     return true;
                 }});
    c.push_back({"back", {}, "back", [](ScriptRunner& r, const auto&) {
                     Input::QueueBack();
                     r.Frames(1);
                     return true;
                 }});
    c.push_back({"key", {Arg::Word}, "key NAME", [](ScriptRunner& r, const auto& a) {
                     Key key;
                     // Key names are looked up when the command runs, not when the script is
                     // parsed, because Arg::Word accepts any text. A misspelt key therefore stops
                     // the script after the earlier lines have taken effect.
                     if (!KeyFromName(a[0], key)) return r.Fail(fmt::format("key: no key named '{}'", a[0]));
                     // Held for one frame, as a tap is.
                     Input::QueueKey(key, true);
                     r.Frames(1);
                     Input::QueueKey(key, false);
                     r.Frames(1);
                     return true;
                 }});
    c.push_back({"screenshot", {Arg::PngFile}, "screenshot FILE.png", [](ScriptRunner& r, const auto& a) {
                     std::string error;
                     if (!r.app().Screenshot(a[0], error)) return r.Fail("screenshot: " + error);
                     return true;
                 }});
    c.push_back({"text", {Arg::Path}, "text PATH", [](ScriptRunner& r, const auto& a) {
                     Node* n = r.FindNode(a[0]);
                     // FindNode has already recorded the message through Fail, so returning false
                     // is enough.
                     if (!n) return false;
                     if (!n->text) return r.Fail(fmt::format("text {}: the node has no text", a[0]));
                     r.out() << n->text->text << '\n';
                     return true;
                 }});
    c.push_back({"visible", {Arg::Path}, "visible PATH", [](ScriptRunner& r, const auto& a) {
                     Node* n = r.FindNode(a[0]);
                     if (!n) return false;
                     // Placement and visibility in Node::view are as of the last UpdateView, so
                     // refresh them before reading. The active scene exists here, because FindNode
                     // found the node in it.
                     SceneManager::ActiveScene()->UpdateView();
                     r.out() << (n->view.shown && n->view.alpha > 0 ? "visible" : "hidden") << '\n';
                     return true;
                 }});
    c.push_back({"quit", {}, "quit", [](ScriptRunner& r, const auto&) {
                     // Only sets a flag; Run sees it before the next line, leaves its loop and
                     // shuts the application down.
                     r.RequestQuit();
                     return true;
                 }});
    return c;
}

// Built on first use, so Register works even when called during static initialisation. BuiltIns
// must not call back into this function, as that would re-enter the initialiser. The map's
// ordering makes Names alphabetical.
std::map<std::string, ScriptCommand>& Registry() {
    static std::map<std::string, ScriptCommand> commands = [] {
        std::map<std::string, ScriptCommand> m;
        for (auto& c : BuiltIns()) m[c.name] = c;
        return m;
    }();
    return commands;
}

// Splits a line at spaces; "double quotes" keep an argument together. Nothing if a quote is open.
std::optional<std::vector<std::string>> Tokens(const std::string& line) {
    // `any` records that an argument has begun, even if it is still empty: "" yields an empty
    // argument, while a run of spaces yields none. Quotes only switch splitting off and on, so a"b
    // c"d becomes the single argument ab cd. A quote character itself cannot be part of an
    // argument.
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (quoted) return std::nullopt;
    if (any) out.push_back(cur);
    return out;
}

}  // namespace

// Using command.name as the key next to the move is fine: std::move is only a cast, and the fields
// are moved by the assignment, after the map entry has been found or made.
void ScriptCommands::Register(ScriptCommand command) { Registry()[command.name] = std::move(command); }

// The pointer survives later registrations, since map entries stay in place and a replacement is
// assigned into the same entry. Reset invalidates it.
const ScriptCommand* ScriptCommands::Find(const std::string& name) {
    const auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptCommands::Names() {
    std::vector<std::string> names;
    for (const auto& [name, c] : Registry()) names.push_back(name);
    return names;
}

void ScriptCommands::Reset() {
    Registry().clear();
    for (auto& c : BuiltIns()) Registry()[c.name] = c;
}

std::optional<std::string> ReadScriptFile(const std::string& file, std::string& error, bool& refused) {
    refused = false;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec) {
        error = fmt::format("cannot read the script '{}': {}", file, ec.message());
        return std::nullopt;
    }
    auto refuse = [&](const std::string& why) {
        error = fmt::format("the script '{}' {}", file, why);
        refused = true;
        return std::nullopt;
    };
    // Checked before the file is opened, because opening a FIFO could block until something writes
    // to it. status follows symbolic links, so a link to a regular file passes.
    if (!std::filesystem::is_regular_file(status)) return refuse("is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read the script '{}'", file);
        return std::nullopt;
    }
    // Read up to one byte past the limit, so a file that grows while it is read is refused too; a
    // piece at a time, so a short script takes the room of its text, not of the limit.
    std::string text;
    char piece[16384];
    while (text.size() <= kMaxScriptBytes && in) {
        const size_t want = std::min(sizeof piece, kMaxScriptBytes + 1 - text.size());
        in.read(piece, static_cast<std::streamsize>(want));
        // gcount is what was really read, which matters for the last piece: a 20,000-byte file
        // gives 16,384 bytes, then 3,616 with the stream at its end.
        text.append(piece, static_cast<size_t>(in.gcount()));
    }
    // Tests bad() and not fail(), because a short final read sets the fail bit on a normal end of
    // file.
    if (in.bad()) {
        error = fmt::format("cannot read the script '{}'", file);
        return std::nullopt;
    }
    if (text.size() > kMaxScriptBytes) return refuse(fmt::format("is larger than {} MiB", kMaxScriptBytes >> 20));
    return text;
}

std::optional<Script> ParseScript(const std::string& file, const std::string& text, std::string& error) {
    Script script{file, {}};
    int number = 0;
    size_t pos = 0;
    // The final line needs no newline: find gives npos, end is clamped to the size and pos moves
    // past it. Text ending in a newline gives one more, empty line, which is skipped.
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        auto fail = [&](const std::string& message) {
            error = fmt::format("{}:{}: {}", file, number, message);
            return std::nullopt;
        };
        const auto tokens = Tokens(line);
        if (!tokens) return fail("a quote is not closed");
        // There is at least one token, because the line holds a character that is neither space
        // nor tab.
        const std::string& name = (*tokens)[0];
        const ScriptCommand* command = ScriptCommands::Find(name);
        if (!command) {
            std::string names;
            for (const auto& n : ScriptCommands::Names()) names += (names.empty() ? "" : ", ") + n;
            return fail(fmt::format("unknown command '{}' (commands: {})", name, names));
        }
        const std::vector<std::string> args(tokens->begin() + 1, tokens->end());
        if (args.size() != command->args.size()) {
            return fail(fmt::format("{} takes {} argument{}: {}", name, command->args.size(),
                                    command->args.size() == 1 ? "" : "s", command->usage));
        }
        for (size_t i = 0; i < args.size(); ++i) {
            if (auto why = CheckArg(command->args[i], args[i])) return fail(fmt::format("{}: {} ({})", name, *why, command->usage));
        }
        script.lines.push_back({number, name, args});
    }
    return script;
}

ScriptRunner::ScriptRunner(App& app, std::ostream& out) : app_(app), out_(out) {}

// Returns false so that a command can report and fail in one statement, `return r.Fail(...)`. Run
// prints the message with the file and line in front.
bool ScriptRunner::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Tested before each frame, so a quit asked for during one frame prevents the next. The
        // calling command still carries on and may return true; Run is what stops the script.
        if (Application::QuitRequested()) {
            quit_ = true;
            return;
        }
        app_.Frame();
    }
}

// Flips y against the current screen height: with a height of 1920, script y 100 becomes 1820. The
// flip undoes itself, so ToScript uses the same formula.
Vec2 ScriptRunner::FromScript(float x, float y) const { return {x, static_cast<float>(Screen::height()) - y}; }
Vec2 ScriptRunner::ToScript(Vec2 screen) const { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

Node* ScriptRunner::FindNode(const std::string& path) {
    Scene* scene = SceneManager::ActiveScene();
    Node* node = scene ? scene->Find(path) : nullptr;
    if (!node) Fail(fmt::format("no node at the path '{}'", path));
    return node;
}

// The press gets a frame of its own before the release is queued, and the second frame lets the
// scene handle the release before the next command.
void ScriptRunner::Tap(Vec2 screen) {
    Input::QueueDown(kFinger, screen);
    Frames(1);
    Input::QueueUp(kFinger, screen);
    Frames(1);
}

bool ScriptRunner::TapNode(const std::string& path) {
    Node* node = FindNode(path);
    if (!node) return false;
    Scene& scene = *SceneManager::ActiveScene();
    // The hidden check, the centre and the hit test below all depend on the placement this
    // refreshes; the previous command may have moved or shown things.
    scene.UpdateView();
    if (!node->view.shown || node->view.alpha <= 0) return Fail(fmt::format("tap {}: the node is hidden", path));
    const Vec2 centre = scene.ScreenCenter(*node);
    // Only for the messages, so that they give the position in the script's own top-left
    // coordinates.
    const Vec2 at = ToScript(centre);
    const auto hits = scene.RaycastAll(centre);
    if (hits.empty()) {
        return Fail(fmt::format("tap {}: nothing at its centre ({:.0f}, {:.0f}) takes taps (off screen, or no image or button)",
                                path, at.x, at.y));
    }
    // The topmost hit may lie inside the node, such as a label on a button. Passing means the tap
    // lands on the node, not that a button there responds.
    if (!hits.front()->IsInside(*node)) {
        return Fail(fmt::format("tap {}: covered by '{}' at ({:.0f}, {:.0f})", path, hits.front()->Path(), at.x, at.y));
    }
    Tap(centre);
    return true;
}

void ScriptRunner::Drag(Vec2 from, Vec2 to) {
    Input::QueueDown(kFinger, from);
    Frames(1);
    for (int i = 1; i <= kGestureFrames; ++i) {
        // The cast avoids integer division, which would give 0 until the last step. Dragging from
        // x 100 to 200 moves to 110, 120 and so on; the tenth move reaches the end point, so the
        // release does not jump.
        const float w = static_cast<float>(i) / kGestureFrames;
        Input::QueueMove(kFinger, from + (to - from) * w);
        Frames(1);
    }
    Input::QueueUp(kFinger, to);
    Frames(1);
}

void ScriptRunner::Pinch(Vec2 centre, float factor) {
    // Places the fingers level with each other, half the span either side of the centre, so the
    // midpoint stays put as the span changes.
    auto fingers = [&](float span) {
        return std::make_pair(centre - Vec2{span / 2, 0}, centre + Vec2{span / 2, 0});
    };
    auto [a0, b0] = fingers(kPinchSpan);
    Input::QueueDown(kFinger, a0);
    Input::QueueDown(kFinger + 1, b0);
    Frames(1);
    Vec2 a = a0, b = b0;
    for (int i = 1; i <= kGestureFrames; ++i) {
        const float w = static_cast<float>(i) / kGestureFrames;
        // The span goes linearly from 200 to 200 times the factor: factor 2 gives 220, 240, up to
        // 400, and factor 0.5 gives 190, 180, down to 100. Both moves are queued before the frame
        // so that the fingers move together.
        std::tie(a, b) = fingers(kPinchSpan * (1 + (factor - 1) * w));
        Input::QueueMove(kFinger, a);
        Input::QueueMove(kFinger + 1, b);
        Frames(1);
    }
    Input::QueueUp(kFinger, a);
    Input::QueueUp(kFinger + 1, b);
    Frames(1);
}

int ScriptRunner::Run(const Script& script, std::ostream& err) {
    int status = 0;
    for (const ScriptLine& line : script.lines) {
        // Covers both the script's own "quit" and a quit requested by the application. Lines left
        // over are skipped and the status stays 0.
        if (quit_ || Application::QuitRequested()) break;
        const ScriptCommand* command = ScriptCommands::Find(line.command);
        // Cleared so that a command returning false without calling Fail gets the generic "failed"
        // text and not an older message.
        error_.clear();
        const bool ok = command ? command->run(*this, line.args) : Fail("unknown command '" + line.command + "'");
        if (!ok) {
            err << fmt::format("{}:{}: {}", script.file, line.number, error_.empty() ? line.command + " failed" : error_)
                << '\n';
            status = 1;
            break;
        }
    }
    // Reached after success, failure and quit alike, so the application is shut down in each case.
    app_.Shutdown();
    return status;
}

}  // namespace engine
