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
};

// Parses argv; on a bad command line returns nothing and sets error to a one-line reason.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string UsageText();
