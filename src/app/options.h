#pragma once
// The command line of the regolith executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool version = false;
    bool tables = false;  // print the terrain and the building catalogue
    std::optional<std::string> dataDir;

    bool headless = false;                // no window: play --seconds or a --script
    std::optional<long long> seconds;     // steps of play before saving and quitting
    std::optional<std::string> script;    // a script file: game commands, or the demo scene's with --demo
    bool reset = false;                   // delete the save files before loading
    std::optional<uint32_t> seed;         // seed of the game's random generator

    // Engine modes.
    bool demo = false;  // the engine's demo scene
    std::optional<std::string> screenshot;
    bool title = false;  // --screenshot draws the title screen instead of the colony
    int frames = 1;  // frames to run before --screenshot writes its picture
    std::optional<std::string> gallery;
    int width = 0, height = 0;  // --size WxH; 0 for the mode's default
};

// Parses argv; on a bad command line returns nothing and sets error to a one-line reason.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string UsageText();
