#pragma once
// The command line of the regolith executable.

#include <optional>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool version = false;
    bool tables = false;  // print the terrain and the building catalogue
    std::optional<std::string> dataDir;

    // Engine modes.
    bool demo = false;      // the engine's demo scene in a window
    bool headless = false;  // --script without a window
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    int frames = 1;  // frames to run before --screenshot writes its picture
    std::optional<std::string> gallery;
    int width = 0, height = 0;  // --size WxH; 0 for the mode's default
};

// Parses argv; on a bad command line returns nothing and sets error to a one-line reason.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string UsageText();
