#pragma once
// The command line of the regolith executable. One table of options drives the parser, the
// --help text and the manual page, so the three cannot disagree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool version = false;
    bool manPage = false;  // write the manual page (the build makes regolith.6 with it)
    bool tables = false;   // print the terrain and the building catalogue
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

// One option of the table.
struct OptionRow {
    enum class Group { Mode, Setting, Info };
    const char* name;      // the long name without its dashes: "data-dir"
    char letter;           // the short form ('h' for -h), or 0
    const char* argument;  // the value's name in the help ("DIR"), or nullptr for a switch
    Group group;
    const char* help;      // one or two sentences, for --help and the manual page
    // Takes the option (and its value) into the options; on a bad value sets error and returns false.
    bool (*apply)(Options& options, const std::string& value, std::string& error);
    bool hidden = false;  // left out of --help and the manual page
};

// Every option, in the order --help lists them.
const std::vector<OptionRow>& OptionTable();

// Parses the arguments after the program name; on a bad command line returns nothing and sets
// error to a one-line reason (the caller exits with status 2).
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string UsageText();
// The --version text: version, copyright and licence.
std::string VersionText();
// The manual page regolith.6 in roff (man macros).
std::string ManPage();
