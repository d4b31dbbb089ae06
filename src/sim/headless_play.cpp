/*
 * Drives the colony without a screen by standing in for the HUD, the map and the command screen. A
 * script is read line by line: waiting becomes a number of frames for RunFrames, and other
 * commands are looked up in the game command table and run against the same game. The frame
 * counter is the only source of scene time and carries on from one call to the next. StartUp has
 * to come before frames can have an effect, since an unstarted game ignores them while the counter
 * still grows.
 */
#include "sim/headless_play.h"

#include <cmath>
#include <sstream>

#include "persist/format.h"
#include "persist/settings.h"
#include "sim/save_data.h"

using S = Enums::BuildingState;

namespace {
constexpr double kFramesPerSecond = 30.0;

std::vector<std::string> Words(const std::string& line) {
    // Without a '#' find answers npos and substr keeps the whole line. A '#' inside a word cuts it
    // there, so "wait 5#x" reads as "wait 5".
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
}  // namespace

HeadlessPlay::HeadlessPlay() {
    // The ports have to be in place before StartUp, which draws every slot through the map.
    Ports::SetHud(this);
    Ports::SetMap(this);
}

HeadlessPlay::~HeadlessPlay() {
    Ports::SetHud(nullptr);
    Ports::SetMap(nullptr);
}

void HeadlessPlay::StartUp(bool resetGame) {
    // Set before the game starts up, because LoadColony reads it to decide whether the save files
    // go first.
    game.ResetGame = resetGame;
    game.StartUp();
}

void HeadlessPlay::RunFrames(long long count) {
    for (long long i = 0; i < count; ++i, ++frame) {
        // Counted, not summed, so that the scene time does not drift.
        game.Frame(static_cast<float>(static_cast<double>(frame) / kFramesPerSecond));
        if (LoopSeams::PourExperience) LoopSeams::PourExperience();
    }
}

// With timeKeeper at 12 and a count of 5 it stops at 17, and a count of zero or less runs nothing.
// The IsStarted test is needed because timeKeeper never grows in a stopped game and the loop would
// not end.
void HeadlessPlay::RunSteps(long long count) {
    // timeKeeper counts the steps of this scene.
    const double target = static_cast<double>(game.timeKeeper) + static_cast<double>(count);
    while (game.IsStarted && static_cast<double>(game.timeKeeper) < target) RunFrames(1);
}

void HeadlessPlay::SaveAndExit() {
    Settings::Save();
    if (LoopSeams::SaveGame) LoopSeams::SaveGame();
}

std::string HeadlessPlay::Summary() const {
    const SaveData& data = SaveData::Instance();
    int started = 0, paused = 0, stopped = 0, constructing = 0;
    for (const auto& b : data.Buildings) {
        switch (b.State) {
            case S::STARTED: ++started; break;
            case S::PAUSED: ++paused; break;
            case S::STOPPED: ++stopped; break;
            case S::CONSTRUCTING: ++constructing; break;
            // Buildings in other states are left out, so the four counts need not add up to the
            // number of slots.
            default: break;
        }
    }
    return "play time " + data.Time.TimeString() + ", credit " + Format::Number(data.credit, "0") + ", level " +
           std::to_string(data.Xp.Level) + ", buildings: " + std::to_string(started) + " started, " +
           std::to_string(paused) + " paused, " + std::to_string(stopped) + " stopped, " +
           std::to_string(constructing) + " constructing";
}

int HeadlessPlay::RunScript(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err) {
    CommandContext context{game, *this, out};
    int lineNumber = 0;
    // Takes lineNumber by reference, so the message names the line being read, and answers 1 so
    // that callers can return it as the exit status.
    const auto fail = [&](const std::string& message) {
        err << name << ":" << lineNumber << ": " << message << "\n";
        return 1;
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const auto words = Words(line);
        if (words.empty()) continue;
        const std::string& command = words[0];
        const size_t given = words.size() - 1;

        if (command == "quit") {
            if (given != 0) return fail("'quit' takes no arguments");
            return 0;
        }
        if (command == "wait" || command == "frames") {
            if (given != 1) return fail("'" + command + "' takes one number");
            long long frames = 0;
            if (command == "wait") {
                const auto seconds = Format::Parse<double>(words[1]);
                // The finite test also refuses NaN, and the upper limit keeps the frame count well
                // inside a long long.
                if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > 1e9)
                    return fail("'" + words[1] + "' is not a number of seconds");
                // Rounds to the nearest frame: 2.5 seconds give 75 frames, 0.01 seconds give none.
                frames = std::llround(*seconds * kFramesPerSecond);
            } else {
                const auto count = Format::Parse<long long>(words[1]);
                if (!count || *count < 0) return fail("'" + words[1] + "' is not a number of frames");
                frames = *count;
            }
            RunFrames(frames);
            continue;
        }
        const GameCommand* gameCommand = FindGameCommand(command);
        if (!gameCommand) return fail("unknown command '" + command + "'");
        if (given != gameCommand->ArgumentCount()) {
            std::string usage = std::string(gameCommand->name);
            if (!gameCommand->arguments.empty()) usage += " " + std::string(gameCommand->arguments);
            return fail("usage: " + usage);
        }
        // The handler gets the command word too, so its first argument is at index 1.
        if (auto error = gameCommand->handler(context, words)) return fail(*error);
    }
    // getline stops at the end of the file and on a read failure alike, and only bad() tells them
    // apart. A script that simply ends counts as a success, as with quit.
    if (in.bad()) return fail("cannot read the script");
    return 0;
}
